/*
 * Paints a fixed-size red outline as four bars and lets mouse events pass to what lies beneath.
 */
#include "palette/forms/CadreCurseur.h"

#include <QPainter>

namespace {
constexpr int Cote = 17;
constexpr int Epaisseur = 2;
} // namespace

CadreCurseur::CadreCurseur(QWidget *parent) : QWidget(parent)
{
    setFixedSize(Cote, Cote);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CadreCurseur::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    const QColor rouge(Qt::red);
    // The bars overlap at the corners and leave the inner 13 x 13 pixels unpainted.
    peintre.fillRect(0, 0, Cote, Epaisseur, rouge);
    peintre.fillRect(0, Cote - Epaisseur, Cote, Epaisseur, rouge);
    peintre.fillRect(0, 0, Epaisseur, Cote, rouge);
    peintre.fillRect(Cote - Epaisseur, 0, Epaisseur, Cote, rouge);
}
