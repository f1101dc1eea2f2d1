#pragma once
// The arithmetic of where things go on the screen, as plain functions of
// sizes (all divisions truncate toward zero). The backdrop's layout they
// follow is resources/Disposition.h, which the artwork is drawn to.
#include "resources/Disposition.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <array>

// The screen is good enough: at least 800 x 600 pixels and 16 bits per pixel.
bool ecranSuffisant(int largeur, int hauteur, int profondeur);

// The scale of the whole program on a screen of that size in logical pixels
// (device pixels over the device pixel ratio): the largest multiple of 0.25,
// at least 1, at which the 800 x 600 backdrop fits. A screen too small for the
// backdrop gives 1, and the screen check refuses it.
qreal echelleEcran(QSizeF ecran);

// A window of the given size centred on the screen.
QPoint centrerSurEcran(QSize ecran, QSize fenetre);

// The main window's controls, placed around the 800 x 600 backdrop centred on
// the screen. Buttons in the order Menu1, menu2 ... menu10, Menu11.
struct PlacementFond {
    QPoint fond;
    QPoint scrollBox;
    std::array<QPoint, NombreBoutons> boutons;
    QPoint vorelund;
};
PlacementFond calculerPlacement(QSize ecran);

// The sheet's place in the 730 x 460 viewing area: centred when it fits,
// against the top or left edge when it is larger (and the area scrolls).
QPoint placeFeuille(QSize feuille);

// The left edge of the title label centred on the backdrop.
int gaucheTitre(int gaucheFond, int largeurTitre);

// A release on a picture button runs its command only strictly inside the
// control: its first column and first row do not count.
bool relacheDedans(QPoint position, QSize taille);

// The splash's shape: 1 where the picture shows, 0 where its pixels are of
// exactly the key colour and the desktop shows through.
QImage masqueCouleurCle(const QImage &image, QRgb cle);
