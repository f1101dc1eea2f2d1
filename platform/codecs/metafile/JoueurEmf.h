#pragma once
// The player of enhanced metafile records: 32-bit parameters, points as x
// then y, rectangles as left, top, right, bottom, and objects in numbered
// slots. Numbers with the top bit set name the platform's stock objects.
#include "platform/codecs/LecteurOctets.h"
#include "platform/codecs/metafile/Contexte.h"
#include "platform/codecs/metafile/Enregistrements.h"

#include <span>

class JoueurEmf {
public:
    JoueurEmf(Contexte &contexte, size_t tailleTableObjets) : c_(contexte), objets_(tailleTableObjets) {}
    // Plays the records up to the end record, the end of the bytes or the
    // first record whose size does not fit.
    void jouer(std::span<const uint8_t> enregistrements);

private:
    // Each returns false for a record it does not know. `enregistrement` is the
    // whole record, for the parameters given as offsets from its start; `p`
    // reads the parameters after the type and the size.
    bool reglage(TypeEmf type, LecteurOctets &p);
    bool transformation(TypeEmf type, LecteurOctets &p);
    bool objet(TypeEmf type, LecteurOctets &p, std::span<const uint8_t> enregistrement);
    bool forme(TypeEmf type, LecteurOctets &p);
    bool polygones(TypeEmf type, LecteurOctets &p);
    bool chemin(TypeEmf type, LecteurOctets &p);
    bool texte(TypeEmf type, LecteurOctets &p, std::span<const uint8_t> enregistrement);
    bool image(TypeEmf type, LecteurOctets &p, std::span<const uint8_t> enregistrement);
    void choisir(uint32_t indice);

    static QPointF point(LecteurOctets &p);
    static QRectF rectangle(LecteurOctets &p);
    static std::vector<QPointF> points(LecteurOctets &p, uint32_t nombre, bool courts);

    Contexte &c_;
    TableObjets objets_;
};
