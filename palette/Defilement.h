#pragma once
// The palette window's rules, without the window: which sixteen entries its
// swatch buttons show, the pictures of its two scroll buttons, and where it
// is placed on the screen.
#include <QPoint>
#include <QSize>

inline constexpr int PastillesVisibles = 16;
inline constexpr int PremierMax = 240; // the last sixteen entries, 240 to 255

// The four arrow pictures of the scroll buttons.
enum ImageFleche : int {
    FlecheRecul = 0,     // black, pointing left: scrolling back possible
    FlecheAvance = 1,    // black, pointing right: scrolling forward possible
    FlecheReculFin = 2,  // grey, pointing left: the start was reached
    FlecheAvanceFin = 3, // grey, pointing right: the end was reached
};

// The scroll state. The swatch button at position k (0 to 15) shows entry
// premier + k. An arrow turns grey only on a tick that finds its end already
// reached, and black again on the first step the other way.
struct Defilement {
    int premier = 0;
    int imageRecul = FlecheReculFin;
    int imageAvance = FlecheAvance;
    int enfonce = 0; // position of the pressed-in swatch button

    // One tick of the back timer.
    void reculer();
    // One tick of the forward timer.
    void avancer();
    // The entry shown under the pressed-in swatch, whose colour is taken when
    // a scroll button is released.
    int indexEnfonce() const { return premier + enfonce; }
};

// One edge of the window: the stored place, unless the screen is smaller than
// it, in which case the screen size minus 30. Neither the window's own size
// nor a negative place is corrected.
int bordDeLaPalette(int tailleEcran, int place);
QPoint placementPalette(QSize ecran, QPoint place);
