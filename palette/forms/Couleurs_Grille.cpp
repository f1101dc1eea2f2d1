// The colour editor's grid, track bars and number boxes: picking a square puts
// its colour on the track bars; a track bar writes its position into its box;
// a box settles its text, moves its track bar and, unless the program itself
// is moving the track bars, paints the selected square with the three boxes.
#include "globales/Globales.h"
#include "palette/CasesCanaux.h"
#include "palette/FichierPalette.h"
#include "palette/Grille.h"
#include "palette/forms/CadreCurseur.h"
#include "palette/forms/Couleurs.h"
#include "platform/ui/BoutonImage.h"

#include <QLineEdit>
#include <QSlider>

void TForm6::ChargerPalette(const QString &nom)
{
    LireFichierPalette(nom, PaletteEdition);
    DessinerGrille();
    ReglageAuto = false;
}

void TForm6::DessinerGrille()
{
    ::DessinerGrille(grille, PaletteEdition);
    Image1->fixerImage(grille);
}

void TForm6::PeindreCase(int rouge, int vert, int bleu)
{
    ::PeindreCase(grille, PaletteEdition, CaseChoisie, rouge, vert, bleu);
    Image1->fixerImage(grille);
}

void TForm6::reglerReglettes(Couleur couleur)
{
    TrackBar1->setValue(couleur.rouge() + 1);
    TrackBar2->setValue(couleur.vert() + 1);
    TrackBar3->setValue(couleur.bleu() + 1);
}

// The track bars show the square's colour but store nothing until the mouse
// button is released.
void TForm6::Image1MouseDown(QPoint position)
{
    const std::optional<int> numero = caseSousLePoint(position);
    if (!numero)
        return;
    const QPoint coin = coinDeCase(*numero);
    CaseGauche = coin.x();
    CaseHaut = coin.y();
    Curseur->move(placeDuCurseur(*numero));
    CaseChoisie = *numero;
    ReglageAuto = true;
    reglerReglettes(PaletteEdition[CaseChoisie]);
}

void TForm6::Image1MouseUp() { ReglageAuto = false; }

void TForm6::TrackBarChange(int canal)
{
    QLineEdit *boite = boites()[size_t(canal)];
    const QString texte = QString::number(reglettes()[size_t(canal)]->value());
    if (boite->text() != texte)
        boite->setText(texte);
}

// A text that changes while it settles runs this rule again, nested, which
// then does the rest with the settled text.
void TForm6::EditChange(int canal)
{
    QLineEdit *boite = boites()[size_t(canal)];
    const EtatCase etat = regleDeLaCase(boite->text());
    if (boite->text() != etat.texte) {
        boite->setText(etat.texte);
        return;
    }
    reglettes()[size_t(canal)]->setValue(etat.position);
    if (!ReglageAuto)
        PeindreCase(NormaliserValeur(Edit1->text(), PositionMax), NormaliserValeur(Edit2->text(), PositionMax),
                    NormaliserValeur(Edit3->text(), PositionMax));
}
