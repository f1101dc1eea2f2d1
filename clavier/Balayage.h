#pragma once
// Colouring with one switch. The aim steps by itself, one stop each delay,
// and the switch (Space) chooses where it stands:
//
//   main round:  area 1, area 2 ... area n, "palette", "boutons", area 1 ...
//     on an area      the area is filled with the current colour; the round goes on
//     on "palette"    the aim steps over the sixteen swatches
//     on "boutons"    the aim steps over the eleven toolbar buttons
//   swatch round: swatch 1 ... swatch 16, "couleurs suivantes", "couleurs
//     précédentes"; the switch takes the swatch and the aim goes back to
//     area 1, or on an arrow slides the row by a whole row of swatches and
//     the round starts again from its first swatch, so that one switch
//     reaches every colour of the palette
//   button round: button 1 ... button 11; the switch presses the button and
//     the aim goes back to area 1
//
// A swatch or button round left without a choice ends after two turns and
// the main round goes on after its stop, so a missed moment never strands
// the child.
#include "platform/valeurs/Bitmap.h"

#include <QPoint>
#include <vector>

// The areas' stops: one point per distinct fillable area of `image`, each
// the pixel deepest inside its area (farthest from its edge and from the
// picture's, the first in reading order among equals), so that the aim sits
// well inside it. An area is a set of pixels of one stored colour joined
// left, right, up and down, as the fill sees it; with `noirProtege` (a .vlx
// drawing) the pure black outlines are no area. Areas too thin to hold a
// disc of ProfondeurZoneMin pixels are left out (outline leftovers, the
// shading of a photo), and at most ArretsZonesMax stops are kept, the
// deepest. The stops come in reading order: bands of BandeLecture rows from
// the top, left to right within a band.
//
// Costs two 32-bit words per pixel looked at; a picture of more than
// PixelsBalayesMax pixels is looked at on a coarser grid of its pixels.
inline constexpr int ProfondeurZoneMin = 3;
inline constexpr int ArretsZonesMax = 300;
inline constexpr int BandeLecture = 40;
inline constexpr int64_t PixelsBalayesMax = int64_t(1) << 22;
std::vector<QPoint> arretsDesZones(const Bitmap &image, bool noirProtege);

class Balayage {
public:
    // Where the aim stands.
    struct Arret {
        enum Genre { Zone, Palette, Boutons, Pastille, Bouton, Fleche };
        Genre genre = Palette;
        int index = 0; // of the area, swatch or button; of an arrow: 0 back, 1 forward
        friend bool operator==(const Arret &, const Arret &) = default;
    };
    // What the switch asks for.
    struct Choix {
        enum Genre { Rien, Remplir, Prendre, Presser, Defiler };
        Genre genre = Rien;
        int index = 0; // of the area to fill, the swatch to take, the button to press; -1 or 1 to slide
        friend bool operator==(const Choix &, const Choix &) = default;
    };
    static constexpr int ToursSansChoix = 2;

    Balayage(int pastilles, int boutons) : pastilles_(pastilles), boutons_(boutons) {}

    // The drawing has `nombre` areas. recommencer: a new picture, the aim
    // goes to the first stop; otherwise (the areas found again after a fill)
    // it stays where it is, on the last area if that one is gone.
    void fixerZones(int nombre, bool recommencer);
    const Arret &arret() const { return arret_; }
    // One step of the timer.
    void avancer();
    // The switch.
    Choix choisir();

private:
    void premierArret();
    void sousTour(Arret::Genre genre, int nombre, Arret::Genre apres);
    void finDeTour(Arret::Genre genre, Arret::Genre apres);

    int pastilles_;
    int boutons_;
    int zones_ = 0;
    Arret arret_;
    int tours_ = 0; // full turns of the swatch or button round without a choice
};
