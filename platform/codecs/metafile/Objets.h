#pragma once
// The drawing objects a metafile creates, selects and deletes: pens, brushes
// and fonts, described as the metafile records describe them (colours in the
// metafile's 0x00BBGGRR word, sizes in logical units).
#include "platform/valeurs/Couleur.h"

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <set>
#include <variant>
#include <vector>

// The colour of a metafile colour word; the top byte (palette flags) is ignored.
inline QColor couleurGdi(uint32_t mot) { return QColor::fromRgb(Couleur{mot & 0xFFFFFF}.versQRgb()); }

struct Stylo {
    uint32_t style = 0;      // line style, end cap and join bits, cosmetic or geometric
    double largeur = 0;      // logical units; 0 draws one pixel wide
    bool cosmetique = false; // always one pixel wide (extended pens)
    QColor couleur = Qt::black;

    bool nul() const { return (style & 0xF) == 5; }
    // The Qt pen for a transformation from logical units to pixels. Lines
    // thinner than a pixel are drawn one pixel wide so that outlines never
    // break up.
    QPen versQt(const QTransform &t) const;
};

struct Pinceau {
    uint32_t style = 0; // solid 0, null 1, hatched 2, pattern 3, DIB pattern 5 and 6
    QColor couleur = Qt::white;
    uint32_t hachure = 0;
    QImage motif;

    bool nul() const { return style == 1; }
    QBrush versQt() const;
};

struct Police {
    QString nom;
    double hauteur = 0;  // < 0: character height, > 0: cell height, 0: default
    int echappement = 0; // tenths of a degree, counter-clockwise
    int graisse = 400;
    bool italique = false;
    bool souligne = false;
    bool barre = false;
};

// Palettes and regions take a slot of the object table but draw nothing.
struct AutreObjet {};

using ObjetGdi = std::variant<std::monostate, Stylo, Pinceau, Police, AutreObjet>;

// The metafile's object table: Windows metafiles create each object in the
// lowest free slot, enhanced metafiles name the slot. Indexes are checked.
class TableObjets {
public:
    explicit TableObjets(size_t taille) : objets_(taille) {}

    bool placer(size_t indice, ObjetGdi objet);
    void placerAuPremierLibre(ObjetGdi objet);
    const ObjetGdi *objet(size_t indice) const { return indice < objets_.size() ? &objets_[indice] : nullptr; }
    void supprimer(size_t indice);

private:
    std::vector<ObjetGdi> objets_;
    std::set<size_t> liberes_; // freed slots below jamaisUtilise_
    size_t jamaisUtilise_ = 0; // slots from here on were never used
};
