#pragma once
// The player of Windows metafile records. The parameters of most records are
// 16-bit words stored last to first: a point is y then x, a rectangle bottom,
// right, top, left.
#include "platform/codecs/LecteurOctets.h"
#include "platform/codecs/metafile/Contexte.h"
#include "platform/codecs/metafile/Enregistrements.h"

#include <span>

class JoueurWmf {
public:
    JoueurWmf(Contexte &contexte, size_t tailleTableObjets) : c_(contexte), objets_(tailleTableObjets) {}
    // Plays the records up to the end record, the end of the bytes or the
    // first record whose size does not fit.
    void jouer(std::span<const uint8_t> enregistrements);

private:
    // Returns false for a record this player does not know.
    bool reglage(FonctionWmf fonction, LecteurOctets &p);
    bool objet(FonctionWmf fonction, LecteurOctets &p, std::span<const uint8_t> parametres);
    bool dessin(FonctionWmf fonction, LecteurOctets &p);
    bool texte(FonctionWmf fonction, LecteurOctets &p);
    bool image(FonctionWmf fonction, LecteurOctets &p, std::span<const uint8_t> parametres);

    static QPointF point(LecteurOctets &p);                              // y then x
    static QRectF rectangle(LecteurOctets &p);                           // bottom, right, top, left
    static std::vector<QPointF> points(LecteurOctets &p, size_t nombre); // x then y

    Contexte &c_;
    TableObjets objets_;
};
