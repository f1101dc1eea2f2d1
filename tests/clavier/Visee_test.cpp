// The keyboard's places, its keys and the aim's arithmetic, as tables.
#include "clavier/Visee.h"

#include <gtest/gtest.h>

// Tab walks the drawing, the palette and the toolbar in a ring, and Shift+Tab undoes it: from
// Dessin Tab gives Palette, and from Palette Shift+Tab gives Dessin. Place::Aucune is a way in but
// no stop of the ring, so neither direction leads back to it.
TEST(Visee, tabGoesRoundTheThreePlacesBothWays)
{
    const struct {
        Place depuis;
        Place tab;
        Place shiftTab;
    } cas[] = {
        {Place::Aucune, Place::Dessin, Place::Boutons},
        {Place::Dessin, Place::Palette, Place::Boutons},
        {Place::Palette, Place::Boutons, Place::Dessin},
        {Place::Boutons, Place::Dessin, Place::Palette},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(placeSuivante(c.depuis, false), c.tab);
        // The second argument turns the round backwards.
        EXPECT_EQ(placeSuivante(c.depuis, true), c.shiftTab);
    }
}

// The same key gets a different answer by place: Escape gives Sortir from the palette but a
// default ActionTouche, the `{}` of the table, when no place is held.
TEST(Visee, keysInAndOutOfThePlaces)
{
    using A = ActionTouche;
    // In an expected action the place is the destination for Changer and the current place for
    // Deplacer and Valider. The last member is the direction in steps, with y growing downwards,
    // so Down is {0, 1}. Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift, and both go
    // backwards. The keypad modifier does not stop Enter, while Ctrl takes Tab and the arrows out
    // of the aim's hands.
    const struct {
        const char *nom;
        Place place;
        int touche;
        Qt::KeyboardModifiers modificateurs;
        ActionTouche attendu;
    } cas[] = {
        {"Tab enters the drawing", Place::Aucune, Qt::Key_Tab, {}, {A::Changer, Place::Dessin, {}}},
        {"Shift+Tab enters the toolbar",
         Place::Aucune,
         Qt::Key_Backtab,
         Qt::ShiftModifier,
         {A::Changer, Place::Boutons, {}}},
        {"Tab with Shift as some systems send it",
         Place::Dessin,
         Qt::Key_Tab,
         Qt::ShiftModifier,
         {A::Changer, Place::Boutons, {}}},
        {"Tab from the toolbar back to the drawing", Place::Boutons, Qt::Key_Tab, {}, {A::Changer, Place::Dessin, {}}},
        {"Left browses outside the places", Place::Aucune, Qt::Key_Left, {}, {}},
        {"Escape quits outside the places", Place::Aucune, Qt::Key_Escape, {}, {}},
        {"Space outside the places", Place::Aucune, Qt::Key_Space, {}, {}},
        {"Left moves the aim", Place::Dessin, Qt::Key_Left, {}, {A::Deplacer, Place::Dessin, {-1, 0}}},
        {"Down moves the aim", Place::Dessin, Qt::Key_Down, {}, {A::Deplacer, Place::Dessin, {0, 1}}},
        {"Right in the palette", Place::Palette, Qt::Key_Right, {}, {A::Deplacer, Place::Palette, {1, 0}}},
        {"Up on the toolbar", Place::Boutons, Qt::Key_Up, {}, {A::Deplacer, Place::Boutons, {0, -1}}},
        {"Space fills", Place::Dessin, Qt::Key_Space, {}, {A::Valider, Place::Dessin, {}}},
        {"Return takes a swatch", Place::Palette, Qt::Key_Return, {}, {A::Valider, Place::Palette, {}}},
        {"Enter of the keypad presses",
         Place::Boutons,
         Qt::Key_Enter,
         Qt::KeypadModifier,
         {A::Valider, Place::Boutons, {}}},
        {"Escape leaves the places", Place::Palette, Qt::Key_Escape, {}, {A::Sortir, Place::Aucune, {}}},
        {"F1 keeps its meaning", Place::Dessin, Qt::Key_F1, {}, {}},
        {"Ctrl+Tab is no Tab", Place::Aucune, Qt::Key_Tab, Qt::ControlModifier, {}},
        {"Ctrl+Left is no arrow", Place::Dessin, Qt::Key_Left, Qt::ControlModifier, {}},
        {"the adult's Ctrl+Shift+Escape", Place::Dessin, Qt::Key_Escape, Qt::ControlModifier | Qt::ShiftModifier, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(actionTouche(c.place, c.touche, c.modificateurs), c.attendu) << c.nom;
}

TEST(Visee, theStepScalesWithTheWindow)
{
    // The step is multiplied by the scale and divided by the second factor: the rows fit a
    // PasVisee of 20, as 20 * 1.75 / 1 = 35 and 20 * 2 / 4 = 10. At 20 * 1 / 100 the result would
    // round to nothing and the aim would stick, so 1 is the least. A zero or negative factor
    // leaves the step as it was.
    const struct {
        double echelle;
        double pixelsParPixel;
        int attendu;
    } cas[] = {
        {1.0, 1.0, PasVisee}, {1.75, 1.75, PasVisee}, {1.75, 1.0, 35},       {2.0, 4.0, 10},
        {1.0, 100.0, 1},      {0.0, 1.0, PasVisee},   {1.0, -1.0, PasVisee},
    };
    for (const auto &c : cas)
        EXPECT_EQ(enPixelsImage(PasVisee, c.echelle, c.pixelsParPixel), c.attendu)
            << c.echelle << " " << c.pixelsParPixel;
}

TEST(Visee, theAimMovesByStepsAndStopsOnTheEdges)
{
    // The last valid pixel is (99, 49), one less than the size each way: from x = 90 a step of 20
    // would reach 110 and is held at 99.
    const QSize image(100, 50);
    const struct {
        const char *nom;
        QPoint depuis;
        QPoint pas;
        QPoint attendu;
    } cas[] = {
        {"one step right", {50, 25}, {1, 0}, {70, 25}},
        {"one step up", {50, 25}, {0, -1}, {50, 5}},
        {"against the top edge", {50, 5}, {0, -1}, {50, 0}},
        {"against the right edge, on its last pixel", {90, 25}, {1, 0}, {99, 25}},
        {"a held key far past the edge", {0, 0}, {2000000000, -2000000000}, {99, 0}},
    };
    // In the held key row, 2000000000 steps of 20 pixels exceed a 32-bit int, so the limit must
    // hold without the product wrapping round to the wrong edge.
    for (const auto &c : cas)
        EXPECT_EQ(deplacerVisee(c.depuis, c.pas, 20, image), c.attendu) << c.nom;
    EXPECT_EQ(viseeDeDepart(image), QPoint(50, 25));
    // A default QSize is -1 by -1, and the start must still not be negative.
    EXPECT_EQ(viseeDeDepart({}), QPoint(0, 0)) << "an empty sheet";
    // Each coordinate is brought back separately to the new picture's last pixel.
    EXPECT_EQ(garderVisee({300, 40}, {200, 30}), QPoint(199, 29)) << "a smaller picture";
}

// Unlike the Tab round, this choice does not wrap.
TEST(Visee, theChoiceStopsAtEitherEndAndSaysWhichItPushed)
{
    // The expected pair is the index kept and the end pushed against: 1 past the last, -1 before
    // the first, 0 for an ordinary move. From 15 of 16 a step right stays at 15 and reports 1. An
    // empty row gives index 0 and no push.
    const struct {
        int index, pas, nombre;
        Choix attendu;
    } cas[] = {
        {3, 1, 16, {4, 0}},   {3, -1, 16, {2, 0}},  {15, 1, 16, {15, 1}},
        {0, -1, 16, {0, -1}}, {10, 1, 11, {10, 1}}, {0, 0, 0, {0, 0}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(choisirVoisin(c.index, c.pas, c.nombre), c.attendu) << c.index << " " << c.pas;
}
