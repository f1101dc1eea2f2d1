/*
 * Draws the colour editor's grid of 256 squares and converts between a pixel, a square's number
 * and its colour. Squares are numbered along the rows, and the painting and the hit test rest on
 * the same spacing, so a click finds the square drawn there.
 */
#include "palette/Grille.h"

#include <QPainter>

namespace {
// The row or column of a pixel coordinate, none on a line or outside.
std::optional<int> rangDe(int pixel)
{
    // The grid's lines lie on the multiples of PasGrille, so a press on one of them chooses
    // nothing.
    if (pixel <= 0 || pixel >= CoteGrille || pixel % PasGrille == 0)
        return std::nullopt;
    return pixel / PasGrille;
}

// Positions 1 to 256 give 0 to 255; the mask makes any other position wrap round, so 0 gives 255.
uint8_t canalDeReglette(int position) { return uint8_t(uint32_t(position - 1) & 0xFFu); }

void remplirCase(QPainter &peintre, int numero, Couleur couleur)
{
    peintre.fillRect(QRect(coinDeCase(numero), QSize(CoteCase, CoteCase)), QColor::fromRgb(couleur.versQRgb()));
}
} // namespace

std::optional<int> caseSousLePoint(QPoint point)
{
    const std::optional<int> colonne = rangDe(point.x());
    const std::optional<int> rangee = rangDe(point.y());
    if (!colonne || !rangee)
        return std::nullopt;
    return CasesParRangee * *rangee + *colonne;
}

QPoint coinDeCase(int numero)
{
    // The added 1 steps over the line on the left and above the square.
    return {1 + PasGrille * (numero % CasesParRangee), 1 + PasGrille * (numero / CasesParRangee)};
}

QPoint placeDuCurseur(int numero) { return coinDeCase(numero) + DecalageCurseur; }

QImage nouvelleGrille()
{
    // A new QImage holds undefined pixels, so it is filled before use; the black left between the
    // squares forms the lines.
    QImage grille(CoteGrille, CoteGrille, QImage::Format_RGB32);
    grille.fill(Qt::black);
    return grille;
}

void DessinerGrille(QImage &grille, const Palette256 &edition)
{
    QPainter peintre(&grille);
    for (int numero = 0; numero < TaillePalette; ++numero)
        remplirCase(peintre, numero, edition[numero]);
}

Couleur couleurDesReglettes(int rouge, int vert, int bleu)
{
    return Couleur::rgb(canalDeReglette(rouge), canalDeReglette(vert), canalDeReglette(bleu));
}

// Changes the picture and the table together, so that a later DessinerGrille shows the same
// colour. The square must be a valid index of the table.
void PeindreCase(QImage &grille, Palette256 &edition, int caseChoisie, int rouge, int vert, int bleu)
{
    const Couleur couleur = couleurDesReglettes(rouge, vert, bleu);
    QPainter peintre(&grille);
    remplirCase(peintre, caseChoisie, couleur);
    edition[caseChoisie] = couleur;
}
