// Objects, shapes, text and bitmaps of Windows metafiles.
#include "platform/codecs/metafile/Dib.h"
#include "platform/codecs/metafile/Formes.h"
#include "platform/codecs/metafile/JoueurWmf.h"

namespace {
// The raster operations of a pattern transfer that paint white or black
// whatever the brush; any other is painted with the brush.
constexpr uint32_t Blancheur = 0x00FF0062, Noirceur = 0x00000042;

Police lirePolice(LecteurOctets &p)
{
    Police police;
    // The numeric font fields are 16 bits wide here, against 32 in enhanced metafiles, and the
    // name is made of single bytes, so the two font readers are not interchangeable.
    police.hauteur = p.i16();
    p.sauter(2); // width
    police.echappement = p.i16();
    p.sauter(2); // orientation
    police.graisse = p.i16();
    police.italique = p.u8() != 0;
    police.souligne = p.u8() != 0;
    police.barre = p.u8() != 0;
    p.sauter(5); // character set, precisions, quality, pitch and family
    QByteArray nom;
    // The name ends at a zero, after 32 bytes or at the end of the parameters, so a record cut
    // short inside the name still gives a font.
    while (p.reste() > 0 && nom.size() < 32) {
        const uint8_t c = p.u8();
        if (c == 0)
            break;
        nom.append(char(c));
    }
    police.nom = QString::fromLatin1(nom);
    return police;
}

// Text bytes are padded to an even count.
QString lireTexte(LecteurOctets &p, size_t longueur)
{
    const auto octets = p.octets(longueur);
    // An odd length is followed by one filler byte: 5 characters take 6 bytes. The minimum lets
    // the filler be absent at the very end of the record without an exception.
    p.sauter(std::min<size_t>(longueur % 2, p.reste()));
    return QString::fromLatin1(reinterpret_cast<const char *>(octets.data()), qsizetype(octets.size()));
}
} // namespace

bool JoueurWmf::objet(FonctionWmf fonction, LecteurOctets &p, std::span<const uint8_t> parametres)
{
    using enum FonctionWmf;
    switch (fonction) {
    case CreatePenIndirect: {
        Stylo stylo;
        stylo.style = p.u16();
        stylo.largeur = p.i16();
        // The width is a point whose y is not used.
        p.sauter(2);
        stylo.couleur = couleurGdi(p.u32());
        // Creation records carry no index. The object takes the first free slot, and later records
        // select it by that number, so the order of creations and deletions decides the numbering.
        objets_.placerAuPremierLibre(stylo);
        break;
    }
    case CreateBrushIndirect: {
        Pinceau pinceau;
        pinceau.style = p.u16();
        pinceau.couleur = couleurGdi(p.u32());
        pinceau.hachure = p.u16();
        objets_.placerAuPremierLibre(pinceau);
        break;
    }
    case DibCreatePatternBrush: {
        Pinceau pinceau;
        pinceau.style = 5;
        pinceau.couleur = Qt::black;
        // The bitmap starts after two 16-bit words. The minimum keeps subspan within bounds when
        // the record is shorter than that.
        pinceau.motif = imageDibCompacte(parametres.subspan(std::min<size_t>(4, parametres.size())));
        objets_.placerAuPremierLibre(pinceau);
        break;
    }
    case CreateFontIndirect: objets_.placerAuPremierLibre(lirePolice(p)); break;
    case CreatePalette:
    case CreatePatternBrush:
    // Nothing of these objects is used, but each must occupy a slot; otherwise the objects created
    // after it would get other numbers than the records refer to.
    case CreateRegion: objets_.placerAuPremierLibre(AutreObjet{}); break;
    case SelectObject:
        // The pointer is null for a slot without an object, and the current selection then stays.
        if (const ObjetGdi *o = objets_.objet(p.u16()))
            c_.choisir(*o);
        break;
    case DeleteObject: objets_.supprimer(p.u16()); break;
    default: return false;
    }
    return true;
}

bool JoueurWmf::dessin(FonctionWmf fonction, LecteurOctets &p)
{
    using enum FonctionWmf;
    switch (fonction) {
    case MoveTo: c_.deplacer(point(p)); break;
    case LineTo: c_.prolonger({point(p)}, false); break;
    case Rectangle: c_.tracer(::rectangle(rectangle(p)), true); break;
    case Ellipse: c_.tracer(ellipse(rectangle(p)), true); break;
    case RoundRect: {
        // The corner size is stored before the box, the reverse of the enhanced record, so it has
        // to be read first.
        const QPointF coin = point(p);
        c_.tracer(rectangleArrondi(rectangle(p), QSizeF(coin.x(), coin.y())), true);
        break;
    }
    case Arc:
    case Pie:
    case Chord: {
        // The end point comes before the start point, and the box after both. Swapping the two
        // names would draw the other part of the ellipse.
        const QPointF fin = point(p), debut = point(p);
        const TypeArc type = fonction == Arc ? TypeArc::Arc : fonction == Pie ? TypeArc::Secteur : TypeArc::Corde;
        c_.tracer(formeArc(rectangle(p), debut, fin, type, c_.arcsHoraires()), type != TypeArc::Arc);
        break;
    }
    case Polygon:
    // The count is read as an argument, before points() takes the coordinates. The shape is closed
    // and filled for a polygon alone.
    case Polyline: c_.tracer(ligneBrisee(points(p, p.u16()), fonction == Polygon), fonction == Polygon); break;
    case PolyPolygon: {
        const uint16_t nombre = p.u16();
        std::vector<uint16_t> tailles(nombre);
        if (size_t(nombre) * 2 > p.reste())
            throw HorsLimites{};
        // The sizes of all polygons stand together ahead of the points, so they are read in full
        // before the first polygon is built.
        for (uint16_t &t : tailles)
            t = p.u16();
        QPainterPath forme;
        for (uint16_t t : tailles)
            forme.addPath(ligneBrisee(points(p, t), true));
        // The polygons are traced as one path, so that they are treated as a single shape.
        c_.tracer(forme, true);
        break;
    }
    case PatBlt: {
        const uint32_t operation = p.u32();
        // The size is stored before the corner, and each as y then x.
        const QPointF taille = point(p);
        const QPointF coin = point(p);
        const Stylo stylo = c_.etat.stylo;
        const Pinceau pinceau = c_.etat.pinceau;
        // The transfer fills a rectangle without an outline, so the null pen is set for the call.
        // Pen and brush are copied beforehand and put back, since later records go on using them.
        c_.etat.stylo.style = 5;
        if (operation == Blancheur || operation == Noirceur)
            c_.etat.pinceau = Pinceau{0, operation == Noirceur ? QColor(Qt::black) : QColor(Qt::white), 0, {}};
        c_.tracer(::rectangle(QRectF(coin, QSizeF(taille.x(), taille.y()))), true);
        c_.etat.stylo = stylo;
        c_.etat.pinceau = pinceau;
        break;
    }
    default: return false;
    }
    return true;
}

bool JoueurWmf::texte(FonctionWmf fonction, LecteurOctets &p)
{
    using enum FonctionWmf;
    if (fonction == TextOut) {
        // The position is stored after the string and its filler byte, so the text must be read
        // first to reach it.
        const QString t = lireTexte(p, p.u16());
        c_.ecrire(point(p), t, {});
        return true;
    }
    if (fonction != ExtTextOut)
        return false;
    const QPointF position = point(p);
    const uint16_t longueur = p.u16();
    const uint16_t options = p.u16();
    // The rectangle is present only when bit 2 or bit 4 is set. Reading it without them would take
    // 8 bytes of the string, and not reading it with them would show its bytes as text.
    if (options & 6) {
        // This rectangle is stored left, top, right, bottom, so the rectangle() helper, which
        // expects the reverse, does not fit.
        const int16_t gauche = p.i16(), haut = p.i16(), droite = p.i16(), bas = p.i16();
        // Bit 2 asks for the rectangle to be filled with the background colour. It is painted
        // before the text so as to lie under it, with the pen and brush lent and then restored.
        if (options & 2) {
            const Stylo stylo = c_.etat.stylo;
            const Pinceau pinceau = c_.etat.pinceau;
            c_.etat.stylo.style = 5;
            c_.etat.pinceau = Pinceau{0, c_.etat.couleurFond, 0, {}};
            c_.tracer(::rectangle(QRectF(QPointF(gauche, haut), QPointF(droite, bas))), true);
            c_.etat.stylo = stylo;
            c_.etat.pinceau = pinceau;
        }
    }
    const QString t = lireTexte(p, longueur);
    std::vector<double> avances;
    // Advances are optional, one 16-bit number for each character: 5 characters need 10 bytes.
    // With fewer bytes left the list stays empty and the text is written without them.
    if (p.reste() >= size_t(longueur) * 2)
        for (uint16_t i = 0; i < longueur; ++i)
            avances.push_back(p.i16());
    c_.ecrire(position, t, avances);
    return true;
}

bool JoueurWmf::image(FonctionWmf fonction, LecteurOctets &p, std::span<const uint8_t> parametres)
{
    using enum FonctionWmf;
    if (fonction != DibStretchBlt && fonction != StretchDib && fonction != DibBitBlt)
        return false;
    p.sauter(4); // raster operation: every transfer is drawn as a copy
    // StretchDib has one more word than the other two here, and skipping it brings all three to
    // the same layout.
    if (fonction == StretchDib)
        p.sauter(2);
    QPointF tailleSource;
    // DibBitBlt stores no source size. It copies without scaling, so the target size serves for
    // both once it has been read.
    if (fonction != DibBitBlt)
        tailleSource = point(p);
    const QPointF origineSource = point(p);
    const QPointF tailleCible = point(p);
    const QPointF origineCible = point(p);
    if (fonction == DibBitBlt)
        tailleSource = tailleCible;
    // The bitmap follows the last parameter directly. p reads the same span, so its position is
    // the offset of the bitmap.
    const QImage dib = imageDibCompacte(parametres.subspan(p.position()));
    QRectF source(origineSource, QSizeF(tailleSource.x(), tailleSource.y()));
    if (fonction == StretchDib) // the rows of a bitmap count from the bottom
        source.moveTop(dib.height() - source.bottom());
    c_.peindreImage(QRectF(origineCible, QSizeF(tailleCible.x(), tailleCible.y())), dib, source);
    return true;
}
