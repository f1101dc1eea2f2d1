/*
 * Paints two concentric outlines just inside the widget's edges; it starts hidden, so whoever
 * creates it must size and show it.
 */
#include "shell/forms/Anneau.h"

#include "clavier/Visee.h"

#include <QPainter>

namespace {
const QColor Encre(40, 30, 90);
}

Anneau::Anneau(QWidget *parent, Forme forme) : QWidget(parent), forme_(forme)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void Anneau::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const qreal e = EpaisseurVisee;
    const auto tracer = [&](const QColor &couleur, qreal largeur, qreal retrait) {
        p.setPen(QPen(couleur, largeur));
        const QRectF r = QRectF(rect()).adjusted(retrait, retrait, -retrait, -retrait);
        if (forme_ == Forme::Rond)
            p.drawEllipse(r);
        else
            p.drawRoundedRect(r, 5, 5);
    };
    // A pen straddles its path: inset by e/2, the dark band covers 0 to e from the edge; the white
    // one, centred at 5e/4, covers e to 3e/2 and just touches it.
    tracer(Encre, e, e / 2);
    tracer(Qt::white, e / 2, e + e / 4);
}
