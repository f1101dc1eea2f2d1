#pragma once
// The keyboard's places on the main window and what each key does there.
//
// Tab moves the keyboard from the drawing to the palette, to the toolbar and
// back to the drawing (Shift+Tab the other way). At start no place has it and
// the keys keep their meaning (Left and Right browse, Escape quits); the
// first Tab puts the aim on the drawing, and Escape takes the keyboard out
// again. On the drawing the arrows move the aim by a step and Space or Return
// fills under it; in the palette and on the toolbar the arrows choose a
// swatch or a button and Return (or Space) takes it.
#include <QPoint>
#include <QSize>
#include <Qt>

enum class Place { Aucune, Dessin, Palette, Boutons };

// The place Tab (arriere: Shift+Tab) gives the keyboard from `place`: from
// none, Tab goes to the drawing and Shift+Tab to the toolbar.
Place placeSuivante(Place place, bool arriere);

// What a key asks for while the keyboard is in a place.
struct ActionTouche {
    enum Genre {
        Aucune,   // not a key of the places: it keeps its usual meaning
        Changer,  // Tab or Shift+Tab: the keyboard goes to `place`
        Deplacer, // an arrow: the aim moves by `pas` steps (dx, dy)
        Valider,  // Space or Return: fill under the aim, take the swatch, press the button
        Sortir,   // Escape: the keyboard leaves the places
    };
    Genre genre = Aucune;
    Place place = Place::Aucune;
    QPoint pas;
    friend bool operator==(const ActionTouche &, const ActionTouche &) = default;
};

// The action of key `touche` (a Qt::Key) with `modificateurs` while the
// keyboard is in `place`. Outside the places only Tab and Shift+Tab act.
// Keys held with Ctrl or Alt are never the places' keys (Ctrl+Z, Ctrl+M).
ActionTouche actionTouche(Place place, int touche, Qt::KeyboardModifiers modificateurs);

// How far one arrow moves the aim on the drawing, in window pixels of the
// 800 x 600 layout; the whole window scales, and the step with it.
inline constexpr int PasVisee = 20;
// The aim's ring: about the size of a child's fingertip on the 800 x 600
// layout, with a line thick enough to see on any colour.
inline constexpr int DiametreVisee = 28;
inline constexpr int EpaisseurVisee = 4;

// A length of the 800 x 600 layout in picture pixels, where the window is
// drawn `echelleFenetre` times that size and one picture pixel covers
// `pixelsEcranParPixel` screen pixels; at least 1. An unusable scale gives
// the length as it is.
int enPixelsImage(int longueur, double echelleFenetre, double pixelsEcranParPixel);

// Where the aim starts on a picture of size `image`: its middle.
QPoint viseeDeDepart(QSize image);
// The aim at `visee` moved by `pas` steps of `longueur` pixels, kept inside
// the picture: a step against an edge stops on the edge.
QPoint deplacerVisee(QPoint visee, QPoint pas, int longueur, QSize image);
// The aim kept on a picture of size `image` (another picture, a smaller one).
QPoint garderVisee(QPoint visee, QSize image);

// The index chosen among `nombre` items (swatches, buttons) after moving by
// `pas` from `index`: the choice stops at either end, where `bord` tells
// which end it pushed against (-1 the first, +1 the last, 0 none), so that the
// palette may scroll.
struct Choix {
    int index = 0;
    int bord = 0;
    friend bool operator==(const Choix &, const Choix &) = default;
};
Choix choisirVoisin(int index, int pas, int nombre);
