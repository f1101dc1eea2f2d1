#pragma once
// The screen as the program sees it before and after its application object
// exists. Qt draws every window at the scale the program chooses once, from
// the screen, through its own high-density scaling: the scale must be in the
// environment when the application object is made, and so the screen is
// measured first by a short-lived application of its own.
//
// Window pixels are Qt's logical pixels (the program's 800 x 600 layout is in
// them); screen pixels are the device's, as the settings keep the palette
// window's place.
#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QSizeF>
#include <vector>

// The size, in window pixels at scale 1, of the area the main window is
// given: the primary screen's; on Wayland alone, where a panel may take part
// of it, the size a maximised borderless window gets there. Measured by an
// application that lives only for this call, on the platform the
// environment names; argv is not changed.
QSizeF mesurerEcran(int argc, char **argv);

// The scale factor Qt is given for a program scale on top of the user's own
// choice (QT_SCALE_FACTOR as the user set it, empty for none).
QByteArray facteurQt(const QByteArray &choixUtilisateur, qreal echelle);

// Variables set in the environment for the application object's creation and
// put back as they were afterwards, so that the programs the program starts
// (a help browser) choose their platform and scale for themselves.
class VariablesDeDemarrage {
public:
    VariablesDeDemarrage() = default;
    ~VariablesDeDemarrage() { retablir(); }
    VariablesDeDemarrage(const VariablesDeDemarrage &) = delete;
    VariablesDeDemarrage &operator=(const VariablesDeDemarrage &) = delete;

    void fixer(const char *nom, const QByteArray &valeur);
    void retablir();

private:
    struct Ancienne {
        const char *nom;
        bool presente;
        QByteArray valeur;
    };
    std::vector<Ancienne> anciennes_;
};

// On Wayland alone the compositor places and sizes the main window (below
// its panel): the backdrop is then centred in the window's own area rather
// than on the screen.
bool placeeParLaFenetre();

// The primary screen's size in screen pixels, and a window's place between
// window pixels and screen pixels, for a screen of `ratio` screen pixels to a
// window pixel (the program's scale times the screen's own ratio).
QSize tailleEcranEnPixels();
qreal ratioEcran();
QPoint versPixelsEcran(QPoint fenetre, qreal ratio);
QPoint depuisPixelsEcran(QPoint ecran, qreal ratio);
