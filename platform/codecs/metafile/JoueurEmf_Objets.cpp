// Pens, brushes and fonts of enhanced metafiles, and the stock objects.
#include "platform/codecs/metafile/Dib.h"
#include "platform/codecs/metafile/JoueurEmf.h"

namespace {
// The top bit marks a stock object and the remaining bits are its number: 0x80000005 is stock
// object 5.
constexpr uint32_t Standard = 0x80000000;

Pinceau pinceauPlein(QColor couleur) { return Pinceau{0, couleur, 0, {}}; }

ObjetGdi objetStandard(uint32_t numero)
{
    Stylo nul;
    // Pen style 5 is the null pen, which draws no line; other drawing code sets the same value to
    // fill without an outline.
    nul.style = 5;
    switch (numero) {
    case 0:
    case 18: return pinceauPlein(Qt::white);
    case 1: return pinceauPlein(QColor(0xC0, 0xC0, 0xC0));
    case 2: return pinceauPlein(QColor(0x80, 0x80, 0x80));
    case 3: return pinceauPlein(QColor(0x40, 0x40, 0x40));
    case 4: return pinceauPlein(Qt::black);
    case 5: return Pinceau{1, Qt::white, 0, {}};
    case 6: return Stylo{0, 0, false, Qt::white};
    case 7:
    case 19: return Stylo{};
    case 8: return nul;
    // Writing ObjetGdi on both sides gives the conditional operator one common type.
    default: return numero >= 10 && numero <= 17 ? ObjetGdi(Police{}) : ObjetGdi();
    }
}

Police lirePolice(LecteurOctets &p)
{
    Police police;
    police.hauteur = p.i32();
    p.sauter(4); // width
    police.echappement = p.i32();
    p.sauter(4); // orientation
    police.graisse = p.i32();
    police.italique = p.u8() != 0;
    police.souligne = p.u8() != 0;
    police.barre = p.u8() != 0;
    p.sauter(5); // character set, precisions, quality, pitch and family
    // The name ends at a zero, after 32 UTF-16 units or where the bytes run out. Testing the bytes
    // left keeps a font whose record stops inside the name, instead of losing it to an exception.
    for (int i = 0; i < 32 && p.reste() >= 2; ++i) {
        const char16_t c = p.u16();
        if (c == 0)
            break;
        police.nom.append(QChar(c));
    }
    return police;
}
} // namespace

void JoueurEmf::choisir(uint32_t indice)
{
    // Stock objects are built on demand and do not touch the table. For a table index without an
    // object the pointer is null and the current selection stays.
    if (indice & Standard)
        c_.choisir(objetStandard(indice & ~Standard));
    else if (const ObjetGdi *o = objets_.objet(indice))
        c_.choisir(*o);
}

bool JoueurEmf::objet(TypeEmf type, LecteurOctets &p, std::span<const uint8_t> enregistrement)
{
    using enum TypeEmf;
    if (type == SelectObject || type == DeleteObject) {
        const uint32_t indice = p.u32();
        if (type == SelectObject)
            choisir(indice);
        else
            objets_.supprimer(indice);
        return true;
    }
    // The type is tested before the index is read, so that a record of another kind leaves p in
    // place for the handlers that follow.
    const bool creation = type == CreatePen || type == CreateBrushIndirect || type == CreatePalette
                          || type == ExtCreateFontIndirectW || type == CreateMonoBrush
                          || type == CreateDibPatternBrushPt || type == ExtCreatePen;
    if (!creation)
        return false;
    const uint32_t indice = p.u32();
    // Returning true ends the chain in jouer although nothing is created.
    if (indice == 0) // slot 0 is the metafile itself
        return true;
    switch (type) {
    case CreatePen: {
        Stylo stylo;
        stylo.style = p.u32();
        stylo.largeur = p.i32();
        // The pen width is stored as a point, of which x alone counts; this skips y.
        p.sauter(4);
        stylo.couleur = couleurGdi(p.u32());
        objets_.placer(indice, stylo);
        break;
    }
    case CreateBrushIndirect: {
        Pinceau pinceau;
        pinceau.style = p.u32();
        pinceau.couleur = couleurGdi(p.u32());
        pinceau.hachure = p.u32();
        objets_.placer(indice, pinceau);
        break;
    }
    case ExtCreateFontIndirectW: objets_.placer(indice, lirePolice(p)); break;
    case CreateMonoBrush:
    case CreateDibPatternBrushPt: {
        p.sauter(4); // colour usage
        const uint32_t debutEntete = p.u32(), tailleEntete = p.u32(), debutPixels = p.u32(), taillePixels = p.u32();
        // The header and pixel offsets count from the start of the record, so imageDib gets the
        // whole record and not what is left in p. Style 5 marks a brush whose pattern is a bitmap.
        Pinceau pinceau{5, Qt::black, 0,
                        imageDib(enregistrement, debutEntete, tailleEntete, debutPixels, taillePixels)};
        objets_.placer(indice, pinceau);
        break;
    }
    case ExtCreatePen: {
        p.sauter(16); // the bitmap of a pen with a pattern brush
        Stylo stylo;
        stylo.style = p.u32();
        stylo.largeur = p.u32();
        // The bits under 0xF0000 hold the kind of pen, and zero there means cosmetic: style
        // 0x10000 is geometric and gives false.
        stylo.cosmetique = (stylo.style & 0xF0000) == 0;
        if (p.u32() == 1) // drawn with the null brush
            stylo.style = (stylo.style & ~0xFu) | 5;
        stylo.couleur = couleurGdi(p.u32());
        objets_.placer(indice, stylo);
        break;
    }
    // Among the creation types let through above, CreatePalette is the one that ends here. Its
    // colours are not read, but its slot is filled all the same.
    default: objets_.placer(indice, AutreObjet{}); break;
    }
    return true;
}
