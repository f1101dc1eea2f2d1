/*
 * Reorders or recolours the palette through one small function per operation, chosen by list
 * number. The result ends up in the edited palette; the second palette is scratch space for the
 * operations that cannot overwrite their source as they go. The labels and the dispatch share the
 * enum's numbering, so a new operation needs an enum value, a label at the same position and a
 * case.
 */
#include "palette/Transformations.h"

#include "platform/textes/Textes.h"

#include <algorithm>
#include <array>

namespace {
// Each transformation with its entry in the list, in the list's order.
struct Libelle {
    Transformation transformation;
    // Points at the text, which is read when the list is filled, so the table can be constexpr.
    const QString *texte;
};
constexpr std::array<Libelle, NombreTransformations> Libelles = {{
    {InversionHorizontale, &Textes::InversionHorizontale},
    {InversionVerticale, &Textes::InversionVerticale},
    {Luminosite, &Textes::Luminosite},
    {MiroirHorizontal, &Textes::MiroirHorizontal},
    {MiroirVertical, &Textes::MiroirVertical},
    {OrdreAleatoire, &Textes::OrdreAleatoire},
    {OrdreDeLaPalette, &Textes::OrdreDeLaPalette},
    {PlusClair, &Textes::PlusClair},
    {PlusFonce, &Textes::PlusFonce},
}};
// An element's offset from the start is its index, so reordering the enum or the table alone stops
// the build.
static_assert(std::all_of(Libelles.begin(), Libelles.end(),
                          [](const Libelle &l) { return &l - Libelles.data() == l.transformation; }),
              "the list's entry i must name transformation i");

constexpr int Cote = 16; // cells per row and rows of the grid
constexpr int Dernier = TaillePalette - 1;
constexpr int Echanges = 256;
constexpr int PasDeLumiere = 10;

void inversionHorizontale(Palette256 &edition, Palette256 &travail)
{
    // In row 1, entry 16 goes to 31 and entry 31 to 16; done in place, one of them would be lost.
    for (int r = 0; r < Cote; ++r)
        for (int c = 0; c < Cote; ++c)
            travail[Cote * r + Cote - 1 - c] = edition[Cote * r + c];
    edition = travail;
}

void inversionVerticale(Palette256 &edition, Palette256 &travail)
{
    // Entry 16, the start of row 1, lands on 239, the end of row 14.
    for (int i = 0; i < TaillePalette; ++i)
        travail[Dernier - i] = edition[i];
    edition = travail;
}

// Added as int, so the largest sum, 765, fits.
int somme(Couleur couleur) { return couleur.rouge() + couleur.vert() + couleur.bleu(); }

void luminosite(Palette256 &edition, Palette256 &travail)
{
    travail = edition;
    // Pure red and pure blue both sum to 255 and keep their order, so sorting again changes
    // nothing.
    std::stable_sort(travail.begin(), travail.end(), [](Couleur a, Couleur b) { return somme(a) < somme(b); });
    edition = travail;
}

// In place and in increasing order: the later steps copy the copies back
// onto themselves, so the left half stays and the right half mirrors it.
void miroirHorizontal(Palette256 &edition)
{
    for (int r = 0; r < Cote; ++r)
        for (int c = 0; c < Cote; ++c)
            edition[Cote * r + Cote - 1 - c] = edition[Cote * r + c];
}

// Relies on increasing order too: entry 0 takes entry 255's colour, and by the time i reaches 255
// it reads that same colour back from entry 0.
void miroirVertical(Palette256 &edition)
{
    for (int i = 0; i < TaillePalette; ++i)
        edition[i] = edition[Dernier - i];
}

// Indices are drawn from 0 to 254, so the last entry never moves.
void ordreAleatoire(Palette256 &edition, Hasard &hasard)
{
    // Both draws may give the same index, in which case the round changes nothing.
    for (int n = 0; n < Echanges; ++n) {
        const int a = hasard.tirer(Dernier);
        const int b = hasard.tirer(Dernier);
        std::swap(edition[a], edition[b]);
    }
}

template <typename Regle>
void chaqueCanal(Palette256 &edition, Regle regle)
{
    for (Couleur &couleur : edition)
        couleur = Couleur::rgb(regle(couleur.rouge()), regle(couleur.vert()), regle(couleur.bleu()));
}

// The limit prevents wrapping past 255: 244 becomes 254, while 245 stays.
uint8_t plusClair(uint8_t canal) { return canal < 245 ? uint8_t(canal + PasDeLumiere) : canal; }
// 10 becomes 0 and 9 stays. Lightening then darkening need not restore a colour: 250 stays 250,
// then drops to 240.
uint8_t plusFonce(uint8_t canal) { return canal > 9 ? uint8_t(canal - PasDeLumiere) : canal; }
} // namespace

QStringList libellesTransformations()
{
    QStringList libelles;
    for (const Libelle &l : Libelles)
        libelles << *l.texte;
    return libelles;
}

bool appliquerTransformation(int entree, Palette256 &edition, Palette256 &travail, Hasard &hasard)
{
    switch (entree) {
    case InversionHorizontale: inversionHorizontale(edition, travail); return true;
    case InversionVerticale: inversionVerticale(edition, travail); return true;
    case Luminosite: luminosite(edition, travail); return true;
    case MiroirHorizontal: miroirHorizontal(edition); return true;
    case MiroirVertical: miroirVertical(edition); return true;
    case OrdreAleatoire: ordreAleatoire(edition, hasard); return true;
    case PlusClair: chaqueCanal(edition, plusClair); return true;
    case PlusFonce: chaqueCanal(edition, plusFonce); return true;
    default: return false;
    }
}
