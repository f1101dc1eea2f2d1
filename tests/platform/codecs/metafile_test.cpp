// The metafile reader and player: pictures drawn by a third-party program
// against that program's own rendering, small files written record by record
// for the shapes and states it does not use, and damaged files.
#include "platform/codecs/metafile/Metafichier.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/BitmapQt.h"
#include "platform/valeurs/Erreur.h"
#include "tests/support/Octets.h"
#include "tests/support/Outils.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>

namespace {
// ---- Small writers of metafiles -------------------------------------------

// Records of a Windows metafile: 16-bit parameters, as stored.
struct Wmf {
    // Records only: fichier() adds the headers, so a chain of rec() calls can be extended before
    // it is made into a file.
    std::vector<uint8_t> enregistrements;
    // Number of slots announced for the object table; one damage case raises it to have the file
    // refused.
    uint16_t objets = 8;

    // Parameters are given in file order, which for a rectangle is bottom, right, top, left.
    Wmf &rec(uint16_t fonction, std::initializer_list<int> mots)
    {
        // Counted in 16-bit words, with the size itself (2) and the function (1) included: a
        // rectangle with 4 parameters gives 7.
        ajouter32(enregistrements, int64_t(3 + mots.size()));
        ajouter16(enregistrements, fonction);
        for (int m : mots)
            ajouter16(enregistrements, m);
        return *this;
    }
    // A placeable file of the box 0,0 to largeur,hauteur at 96 units per inch.
    std::vector<uint8_t> fichier(int largeur, int hauteur, bool finale = true) const
    {
        std::vector<uint8_t> o;
        ajouter32(o, 0x9AC6CDD7);
        const int mots[] = {0, 0, 0, largeur, hauteur, 96, 0, 0};
        // The checksum is the exclusive or of the ten words before it, the two of the key
        // included. For 100 x 80 it is 0x5711 ^ 100 ^ 80 ^ 96 = 0x5745, stored at offset 20.
        uint16_t somme = 0xCDD7 ^ 0x9AC6;
        for (int m : mots) {
            ajouter16(o, m);
            somme ^= uint16_t(m);
        }
        ajouter16(o, somme);
        // This 18-byte header follows the 22-byte placeable one, so records begin at offset 40,
        // which the damage cases count on. File size and largest record stay 0: the cases that
        // expect a picture need a reader that does without them.
        for (int m : {1, 9, 0x300})
            ajouter16(o, m);
        ajouter32(o, 0);
        ajouter16(o, objets);
        ajouter32(o, 0);
        ajouter16(o, 0);
        o.insert(o.end(), enregistrements.begin(), enregistrements.end());
        // The closing record is 3 words long with function 0. Without it the file stops right
        // after the caller's last record.
        if (finale)
            for (int m : {3, 0, 0})
                ajouter16(o, m);
        return o;
    }
};

// Records of an enhanced metafile: 32-bit parameters.
struct Emf {
    std::vector<uint8_t> enregistrements;

    Emf &rec(uint32_t type, std::initializer_list<int64_t> valeurs)
    {
        ajouter32(enregistrements, type);
        // Here the size is in bytes and includes the 8 of type and size: a rectangle takes 24.
        ajouter32(enregistrements, int64_t(8 + 4 * valeurs.size()));
        for (int64_t v : valeurs)
            ajouter32(enregistrements, v);
        return *this;
    }
    // Appends bytes as they are: the caller writes the type and the size, and the reader finds the
    // next record by that size.
    Emf &brut(std::vector<uint8_t> octets)
    {
        enregistrements.insert(enregistrements.end(), octets.begin(), octets.end());
        return *this;
    }
    // A picture of largeur x hauteur pixels on a device of 10 pixels a millimetre.
    std::vector<uint8_t> fichier(int largeur, int hauteur, uint16_t objets = 8) const
    {
        std::vector<uint8_t> o;
        ajouter32(o, 1);
        ajouter32(o, 88);
        // Bounds in pixels, then the frame in hundredths of a millimetre: at 10 pixels a
        // millimetre one pixel is 10 units, so 100 pixels give 1000. The frame's right edge is at
        // offset 32, where a damage case clears it.
        for (int64_t v : {0, 0, largeur, hauteur, 0, 0, largeur * 10, hauteur * 10})
            ajouter32(o, v);
        ajouter32(o, 0x464D4520);
        ajouter32(o, 0x10000);
        ajouter32(o, int64_t(88 + enregistrements.size() + 20));
        ajouter32(o, 0);
        ajouter16(o, objets);
        ajouter16(o, 0);
        // The last four values are the device, 1000 x 1000 pixels over 100 x 100 mm; they end the
        // header at byte 88.
        for (int64_t v : {0, 0, 0, 1000, 1000, 100, 100})
            ajouter32(o, v);
        o.insert(o.end(), enregistrements.begin(), enregistrements.end());
        for (int64_t v : {14, 20, 0, 0, 20})
            ajouter32(o, v);
        return o;
    }
};

// ---- Looking at pictures ---------------------------------------------------

QRgb pixel(const QImage &image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// The pixels of the 4-connected area of one colour around a point.
int aire(const QImage &image, QPoint depart, bool *touchePremierCoin)
{
    const QRgb couleur = image.pixel(depart);
    std::vector<bool> vu(size_t(image.width() * image.height()));
    std::deque<QPoint> file{depart};
    // The start must lie inside the picture, since this index is not checked.
    vu[size_t(depart.y() * image.width() + depart.x())] = true;
    int n = 0;
    while (!file.empty()) {
        const QPoint p = file.front();
        file.pop_front();
        ++n;
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            if (!image.rect().contains(q) || vu[size_t(q.y() * image.width() + q.x())] || image.pixel(q) != couleur)
                continue;
            // Marked when queued, not when taken out, so that no pixel enters the queue twice and
            // n counts each once.
            vu[size_t(q.y() * image.width() + q.x())] = true;
            file.push_back(q);
        }
    }
    *touchePremierCoin = vu[0];
    return n;
}

// The nearest of the drawing's colours, or -1 for a colour near none of them
// (the blend of an anti-aliased edge).
int classe(QRgb c, const std::vector<QRgb> &couleurs)
{
    // The distance is the sum of the three channel differences. On a tie the first colour listed
    // wins; an empty list leaves INT_MAX, hence -1.
    int meilleure = 0, ecart = INT_MAX;
    for (size_t i = 0; i < couleurs.size(); ++i) {
        const int e = std::abs(qRed(c) - qRed(couleurs[i])) + std::abs(qGreen(c) - qGreen(couleurs[i]))
                      + std::abs(qBlue(c) - qBlue(couleurs[i]));
        if (e < ecart) {
            ecart = e;
            meilleure = int(i);
        }
    }
    // Of the drawing's colours, a mid grey 0x808080 is nearest to the red 0xE02020, at 3 * 96 =
    // 288, so it counts as a blend.
    return ecart <= 96 ? meilleure : -1;
}

// Share of the pixels of `a` whose colour (one of `couleurs`) is not found in
// `b` within `marge` pixels: outlines may move by the margin, and the blended
// edges of an anti-aliased picture are left out.
double ecart(const QImage &a, const QImage &b, const std::vector<QRgb> &couleurs, int marge)
{
    auto classes = [&](const QImage &image) {
        std::vector<int> c(size_t(image.width() * image.height()));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                c[size_t(y * image.width() + x)] = classe(image.pixel(x, y), couleurs);
        return c;
    };
    const std::vector<int> ca = classes(a), cb = classes(b);
    int differents = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            // A blended pixel of a counts as found at once. For the others a square of side 2 *
            // marge + 1 is searched, 25 pixels for a margin of 2, up to the first match.
            bool trouve = ca[size_t(y * a.width() + x)] < 0;
            for (int dy = -marge; dy <= marge && !trouve; ++dy)
                for (int dx = -marge; dx <= marge && !trouve; ++dx) {
                    const int u = x + dx, v = y + dy;
                    trouve = u >= 0 && v >= 0 && u < b.width() && v < b.height()
                             && cb[size_t(v * b.width() + u)] == ca[size_t(y * a.width() + x)];
                }
            differents += !trouve;
        }
    // The share is of all the pixels of a, blended ones included, so a must not be empty.
    return double(differents) / (a.width() * a.height());
}
} // namespace

// ---- A drawing exported by a third-party drawing program -------------------

class DessinExporte : public testing::TestWithParam<const char *> {};

TEST_P(DessinExporte, matchesTheDrawingProgramsRendering)
{
    const QString nom = QString::fromLatin1(GetParam());
    const std::vector<uint8_t> octets = lireOctets(donneeTest(QStringLiteral("metafile/dessin.") + nom));
    ASSERT_FALSE(octets.empty());
    const QImage image = versImageQt(nom == QStringLiteral("emf") ? lireEmf(octets) : lireWmf(octets, 96));
    const QImage reference(donneeTest(QStringLiteral("metafile/dessin.png")));
    ASSERT_EQ(image.size(), reference.size());

    const std::vector<QRgb> couleurs = {0xFFFFFF, 0x000000, 0xE02020, 0xFFD000};
    // Both directions are needed. If a thin black line were missing from image, the white in its
    // place would still be found within 2 pixels in the reference; only the reverse search misses
    // the line.
    EXPECT_LT(ecart(image, reference, couleurs, 2), 0.002);
    EXPECT_LT(ecart(reference, image, couleurs, 2), 0.002);

    // The outlines are exact black and close their areas: a fill inside the
    // house or the tree's crown stays there.
    for (QPoint dedans : {QPoint(38, 113), QPoint(223, 113)}) {
        // Starts true, so the check below passes only if aire() has cleared it: a fill that leaks
        // through the outline and reaches the corner 0, 0 leaves it true.
        bool fuite = true;
        EXPECT_EQ(pixel(image, dedans.x(), dedans.y()), 0xFFFFFFu);
        EXPECT_LT(aire(image, dedans, &fuite), 12000);
        EXPECT_FALSE(fuite) << dedans.x() << "," << dedans.y();
    }
    EXPECT_EQ(pixel(image, 87, 83), 0xE02020u);  // roof
    EXPECT_EQ(pixel(image, 242, 45), 0xFFD000u); // sun
}

INSTANTIATE_TEST_SUITE_P(Formats, DessinExporte, testing::Values("emf", "wmf"));

// ---- Records written one by one -------------------------------------------

namespace {
// A colour that must (or must not) appear somewhere in a zone of the picture.
struct Sonde {
    QRect zone;
    QRgb couleur;
    // When false, the probe is turned round: no pixel of the zone may have the colour.
    bool presente = true;
};

struct CasDessin {
    const char *nom;
    std::function<Bitmap()> lire;
    std::vector<Sonde> sondes;
};

constexpr QRgb BlancQt = 0xFFFFFF, NoirQt = 0x000000, RougeQt = 0xFF0000, VertQt = 0x00FF00, BleuQt = 0x0000FF,
               JauneQt = 0xFFFF00;

// One exact match is enough, which leaves room for edges and hatching, while a probe for absence
// has to scan the whole zone. QRect's bottom() and right() are inclusive, hence <=.
bool presente(const QImage &image, const Sonde &s)
{
    for (int y = s.zone.top(); y <= s.zone.bottom(); ++y)
        for (int x = s.zone.left(); x <= s.zone.right(); ++x)
            if (pixel(image, x, y) == s.couleur)
                return true;
    return false;
}

std::vector<int64_t> flottants(std::initializer_list<float> valeurs)
{
    std::vector<int64_t> mots;
    for (float v : valeurs) {
        // Records store floats by their bits: 1.0f becomes 0x3F800000. Copying with memcpy keeps
        // to the aliasing rules.
        uint32_t m;
        std::memcpy(&m, &v, 4);
        mots.push_back(m);
    }
    return mots;
}

// Record 35 sets the world transform. Its size is fixed at 32, 8 bytes plus six floats, so m must
// have exactly six values: m11, m12, m21, m22, dx, dy.
Emf &transformation(Emf &e, std::initializer_list<float> m)
{
    std::vector<uint8_t> r;
    ajouter32(r, 35);
    ajouter32(r, 32);
    for (int64_t v : flottants(m))
        ajouter32(r, v);
    return e.brut(r);
}

// An EMF record of 16-bit points after the bounds and the count.
std::vector<uint8_t> points16(uint32_t type, std::initializer_list<int> xy)
{
    std::vector<uint8_t> r;
    ajouter32(r, type);
    // Type and size, bounds, count, then 4 bytes a point: four points give 28 + 16 = 44. The list
    // must hold whole pairs.
    ajouter32(r, int64_t(8 + 16 + 4 + 2 * xy.size()));
    for (int i = 0; i < 4; ++i)
        ajouter32(r, 0);
    ajouter32(r, int64_t(xy.size() / 2));
    for (int v : xy)
        ajouter16(r, v);
    return r;
}

// EXTTEXTOUTW of a text at a point, with no advances.
std::vector<uint8_t> texteEmf(int x, int y, const char *texte)
{
    std::vector<uint8_t> r;
    const auto n = int64_t(std::strlen(texte));
    ajouter32(r, 84);
    // The text is rounded up to a multiple of 4 bytes: 3 characters take 6 bytes, stored as 8, for
    // a record of 84. The padding loop below must agree with this.
    ajouter32(r, 76 + (2 * n + 3) / 4 * 4);
    // These 17 values end at byte 76, where the text starts; the 76 after n is that offset.
    // 0x3F800000 is a scale of 1.0.
    for (int64_t v :
         std::initializer_list<int64_t>{0, 0, 0, 0, 1, 0x3F800000, 0x3F800000, x, y, n, 76, 0, 0, 0, 0, 0, 0})
        ajouter32(r, v);
    for (int64_t i = 0; i < n; ++i)
        ajouter16(r, texte[i]);
    while (r.size() % 4)
        r.push_back(0);
    return r;
}

// EXTCREATEFONTINDIRECTW: a font of the given height and escapement.
std::vector<uint8_t> policeEmf(int indice, int hauteur, int echappement)
{
    std::vector<uint8_t> r;
    ajouter32(r, 82);
    ajouter32(r, 12 + 92);
    // A negative height asks for the height of the characters rather than of their cell. The
    // escapement is in tenths of a degree, and 700 is bold.
    for (int64_t v : {int64_t(indice), int64_t(hauteur), int64_t(0), int64_t(echappement), int64_t(0), int64_t(700)})
        ajouter32(r, v);
    ajouter32(r, 0);
    ajouter32(r, 0);
    for (char c : std::string("Liberation Sans"))
        ajouter16(r, c);
    // The name starts at byte 40; the zeros up to 104 end it and complete its field of 32
    // characters.
    r.resize(12 + 92);
    return r;
}

// STRETCHDIBITS of a 2 x 2 bitmap (bottom row red, green; top row blue,
// white) stretched over a square.
std::vector<uint8_t> imageEmf(int x, int y, int cote)
{
    std::vector<uint8_t> r;
    ajouter32(r, 81);
    ajouter32(r, 80 + 40 + 16);
    // After the target point and the source rectangle come the places of the two blocks: the
    // 40-byte bitmap header at 80 and the 16 bytes of pixels at 120.
    for (int64_t v :
         std::initializer_list<int64_t>{0, 0, 0, 0, x, y, 0, 0, 2, 2, 80, 40, 120, 16, 0, 0xCC0020, cote, cote})
        ajouter32(r, v);
    for (int64_t v : {40, 2, 2})
        ajouter32(r, v);
    ajouter16(r, 1);
    ajouter16(r, 24);
    for (int i = 0; i < 6; ++i)
        ajouter32(r, 0);
    // Blue, green, red for each pixel; each row of 6 bytes is padded to 8.
    for (int v : {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0})
        r.push_back(uint8_t(v));
    return r;
}

// Shared start of several cases, which each take a copy because rec() changes the object it is
// called on. Colours hold red in the low byte. With the null pen, no outline mixes with the fill.
const Emf pinceauxEmf = Emf()
                            .rec(39, {1, 0, 0x0000FF, 0}) // red brush
                            .rec(38, {2, 5, 0, 0, 0})     // null pen
                            .rec(37, {1})
                            .rec(37, {2});
} // namespace

class DessinEnregistrements : public testing::TestWithParam<CasDessin> {};

TEST_P(DessinEnregistrements, paintsWhatTheRecordsSay)
{
    const QImage image = versImageQt(GetParam().lire());
    ASSERT_EQ(image.size(), QSize(100, 80));
    for (const Sonde &s : GetParam().sondes)
        EXPECT_EQ(presente(image, s), s.presente) << std::hex << s.couleur << " in " << s.zone.x() << "," << s.zone.y()
                                                  << " " << s.zone.width() << "x" << s.zone.height();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DessinEnregistrements,
    testing::Values(
        CasDessin{
            "wmfSecteurCordeEtArc",
            [] {
                // End point 50, 0 comes before start point 50, 80, then the box. Both shapes turn
                // counter-clockwise from start to end, so the chord from 100, 10 to 0, 10 keeps
                // the upper half of its ellipse.
                return lireWmf(Wmf()
                                   .rec(0x02FC, {0, 0x00FF, 0, 0}) // red brush
                                   .rec(0x012D, {0})
                                   .rec(0x081A, {0, 50, 80, 50, 80, 100, 0, 0}) // right half
                                   .rec(0x0830, {10, 0, 10, 100, 20, 100, 0, 0})
                                   .fichier(100, 80),
                               96);
            },
            {{QRect(60, 38, 5, 5), RougeQt}, {QRect(20, 38, 5, 5), RougeQt, false}, {QRect(48, 1, 4, 3), RougeQt}}},
        CasDessin{"wmfFenetreEtPolyPolygone",
                  [] {
                      // The extent is stored height first. One unit is 10 pixels, so the squares 0
                      // to 2 and 6 to 8 cover pixels 0 to 20 and 60 to 80, with white between.
                      return lireWmf(Wmf()
                                         .rec(0x020C, {8, 10}) // window 10 x 8 over the whole picture
                                         .rec(0x02FC, {0, 0xFF00, 0, 0})
                                         .rec(0x012D, {0})
                                         .rec(0x0538, {2, 4, 4, 0, 0, 2, 0, 2, 2, 0, 2, 6, 6, 8, 6, 8, 8, 6, 8})
                                         .fichier(100, 80),
                                     96);
                  },
                  {{QRect(5, 5, 10, 10), VertQt}, {QRect(65, 55, 10, 10), VertQt}, {QRect(45, 35, 8, 8), BlancQt}}},
        CasDessin{"emfCheminRempli",
                  [] {
                      Emf e = pinceauxEmf;
                      // 59 opens the path, 61 closes the triangle and 60 ends the path; nothing is
                      // painted until 62 fills it.
                      e.rec(59, {}).rec(27, {10, 70}).rec(54, {50, 10}).rec(54, {90, 70}).rec(61, {}).rec(60, {});
                      return lireEmf(e.rec(62, {0, 0, 0, 0}).fichier(100, 80));
                  },
                  {{QRect(48, 50, 4, 4), RougeQt}, {QRect(5, 5, 8, 8), RougeQt, false}}},
        CasDessin{"emfDecoupeSauveeEtRestauree",
                  [] {
                      Emf e = pinceauxEmf;
                      // Between save (33) and restore (34) the clip is the left half less a 10
                      // pixel square, so the rectangle over the whole picture reddens only that.
                      e.rec(33, {}).rec(30, {0, 0, 50, 80}).rec(29, {10, 10, 20, 20}).rec(43, {0, 0, 100, 80});
                      // The rectangle at 90 shows only if the restore brought back the wider clip.
                      // The ellipse is then recorded as a path that replaces the clip (67, mode
                      // 5), so the last rectangle is painted only inside it.
                      e.rec(34, {-1}).rec(43, {90, 0, 100, 10}).rec(59, {}).rec(42, {55, 0, 75, 20}).rec(60, {});
                      return lireEmf(e.rec(67, {5}).rec(43, {50, 0, 100, 30}).fichier(100, 80));
                  },
                  {{QRect(30, 40, 5, 5), RougeQt},
                   {QRect(12, 12, 6, 6), RougeQt, false},
                   {QRect(60, 40, 20, 20), RougeQt, false},
                   {QRect(92, 2, 5, 5), RougeQt},
                   {QRect(63, 8, 4, 4), RougeQt},
                   {QRect(52, 22, 4, 4), RougeQt, false}}},
        CasDessin{"emfTransformationDuMondeEtProjection",
                  [] {
                      Emf e = pinceauxEmf;
                      // Scaled by 2, the rectangle from 5 to 10 covers 10 to 20. The identity then
                      // keeps the later shapes from being doubled too.
                      transformation(e, {2, 0, 0, 2, 0, 0}).rec(43, {5, 5, 10, 10});
                      transformation(e, {1, 0, 0, 1, 0, 0});
                      // A window of 200 x 160 on a viewport of 100 x 80 halves the ellipse's
                      // coordinates: it lands on 60, 10 to 90, 40.
                      e.rec(17, {8}).rec(9, {200, 160}).rec(11, {100, 80}).rec(42, {120, 20, 180, 80});
                      // One unit is one pixel on this device. With the origin at y = 80 and y
                      // upwards, 10 to 30 becomes 70 to 50.
                      e.rec(17, {2}).rec(12, {0, 80}).rec(43, {60, 10, 90, 30}); // 0.1 mm, y up
                      return lireEmf(e.fichier(100, 80));
                  },
                  {{QRect(12, 12, 6, 6), RougeQt},
                   {QRect(22, 22, 6, 6), RougeQt, false},
                   {QRect(73, 23, 4, 4), RougeQt},
                   {QRect(65, 55, 10, 10), RougeQt},
                   {QRect(30, 40, 20, 20), RougeQt, false}}},
        CasDessin{"emfBeziersEtHachures",
                  [] {
                      Emf e;
                      // The middle of the curve is at x = (10 + 3 * 10 + 3 * 90 + 90) / 8 = 50 and
                      // y = (70 + 30 + 30 + 70) / 8 = 25, where the first probe looks.
                      e.brut(points16(85, {10, 70, 10, 10, 90, 10, 90, 70}));
                      // With an opaque background (18, mode 2) the gaps in the blue hatching take
                      // the yellow background colour, so both must appear.
                      e.rec(18, {2}).rec(25, {0x00FFFF}).rec(39, {1, 2, 0xFF0000, 4}).rec(37, {1});
                      return lireEmf(e.rec(43, {20, 50, 80, 78}).fichier(100, 80));
                  },
                  {{QRect(49, 24, 3, 3), NoirQt},
                   {QRect(40, 40, 20, 5), NoirQt, false},
                   {QRect(30, 55, 40, 20), BleuQt},
                   {QRect(30, 55, 40, 20), JauneQt}}},
        CasDessin{"emfTexteEtImage",
                  [] {
                      Emf e;
                      // Alignment 0 puts the top left of the text at its point, so the letters
                      // stay near the top and the zone from y = 40 holds no black.
                      e.brut(policeEmf(1, -30, 0)).rec(37, {1}).rec(18, {1}).rec(22, {0});
                      e.brut(texteEmf(2, 2, "MM")).brut(imageEmf(60, 40, 40));
                      return lireEmf(e.fichier(100, 80));
                  },
                  {{QRect(2, 2, 45, 30), NoirQt},
                   {QRect(2, 40, 45, 38), NoirQt, false},
                   {QRect(62, 42, 16, 16), BleuQt},
                   {QRect(82, 42, 16, 16), BlancQt},
                   {QRect(62, 62, 16, 16), RougeQt},
                   {QRect(82, 62, 16, 16), VertQt}}},
        CasDessin{"emfTexteTourne",
                  [] {
                      Emf e;
                      // 900 is 90 degrees, so the text climbs from 40, 75. Alignment 24 puts that
                      // point on the baseline: the letters stand to its left and the zone to its
                      // right stays empty.
                      e.brut(policeEmf(1, -20, 900)).rec(37, {1}).rec(18, {1}).rec(22, {24});
                      return lireEmf(e.brut(texteEmf(40, 75, "MMM")).fichier(100, 80));
                  },
                  {{QRect(20, 20, 20, 55), NoirQt}, {QRect(45, 55, 50, 25), NoirQt, false}}}),
    [](const testing::TestParamInfo<CasDessin> &cas) { return std::string(cas.param.nom); });

// ---- Damaged files -----------------------------------------------------------

namespace {
struct CasAbime {
    const char *nom;
    std::function<std::vector<uint8_t>()> octets;
    bool emf;
    bool refuse; // else a picture, drawn as far as the damage
};

// A black square then whatever follows; the square must survive the damage.
Wmf carreWmf() { return Wmf().rec(0x041B, {20, 20, 0, 0}); }
// This record takes 24 bytes after the 88 of the header, so a second one starts at 88 + 24 = 112.
Emf carreEmf() { return Emf().rec(43, {0, 0, 20, 20}); }

// Works on its own copy, so calls can be nested. at() throws on a position past the end, so a
// wrong offset fails the case instead of writing outside.
std::vector<uint8_t> change(std::vector<uint8_t> o, size_t position, uint8_t valeur)
{
    o.at(position) = valeur;
    return o;
}
} // namespace

class FichierAbime : public testing::TestWithParam<CasAbime> {};

TEST_P(FichierAbime, isRefusedOrDrawnUpToTheDamage)
{
    const CasAbime &cas = GetParam();
    const std::vector<uint8_t> octets = cas.octets();
    auto lire = [&] { return cas.emf ? lireEmf(octets) : lireWmf(octets, 96); };
    if (cas.refuse) {
        // Only an Erreur with the expected message will do; another type of exception escapes the
        // catch and fails the test.
        try {
            lire();
            FAIL() << "accepted";
        } catch (const Erreur &e) {
            EXPECT_EQ(e.message(), Textes::MetaFichierIncorrect);
        }
        return;
    }
    const QImage image = versImageQt(lire());
    ASSERT_EQ(image.size(), QSize(100, 80));
    // 0, 10 lies on the left edge of the square, drawn with the default black pen; 50, 50 is
    // outside the square and must be white whatever the damaged record asks for.
    EXPECT_EQ(pixel(image, 0, 10), 0x000000u);
    EXPECT_EQ(pixel(image, 50, 50), 0xFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FichierAbime,
    testing::Values(
        CasAbime{"vide", [] { return std::vector<uint8_t>(); }, false, true},
        CasAbime{"wmfCleIncorrecte", [] { return change(carreWmf().fichier(100, 80), 0, 0xD6); }, false, true},
        CasAbime{"wmfSommeIncorrecte", [] { return change(carreWmf().fichier(100, 80), 20, 0); }, false, true},
        CasAbime{"wmfNonPlaceable",
                 [] {
                     // Drops the 22-byte placeable header, and with it the box and the units that
                     // give the picture its size.
                     const auto o = carreWmf().fichier(100, 80);
                     return std::vector<uint8_t>(o.begin() + 22, o.end());
                 },
                 false, true},
        CasAbime{"wmfUnitesParPouceNulles",
                 [] {
                     // Byte 14 is the low byte of the 96 units per inch. The same change applied
                     // to the checksum keeps it valid, so the refusal is due to the zero and not
                     // to the sum.
                     auto o = change(carreWmf().fichier(100, 80), 14, 0);
                     o[20] ^= 96;
                     return o;
                 },
                 false, true},
        CasAbime{"wmfImmense", [] { return Wmf().fichier(32000, 32000); }, false, true},
        CasAbime{"wmfTableObjetsImmense",
                 [] {
                     Wmf w = carreWmf();
                     w.objets = 60000;
                     return w.fichier(100, 80);
                 },
                 false, true},
        CasAbime{"wmfEnTeteTronque",
                 [] {
                     auto o = carreWmf().fichier(100, 80);
                     // Leaves the placeable header and only 8 of the 18 bytes of the next one.
                     o.resize(30);
                     return o;
                 },
                 false, true},
        CasAbime{"wmfEnregistrementDeTailleNulle",
                 [] {
                     return carreWmf().rec(0x041B, {80, 100, 0, 0}).fichier(100, 80, false);
                 },
                 false, false},
        CasAbime{"wmfEnregistrementAuDelaDeLaFin",
                 [] {
                     auto o = carreWmf().rec(0x041B, {80, 100, 30, 30}).fichier(100, 80);
                     // The size goes from 7 words to 255, or 510 bytes in a file of 74.
                     o[40 + 14] = 0xFF; // size of the second record
                     return o;
                 },
                 false, false},
        CasAbime{"wmfObjetsHorsTable",
                 [] { return carreWmf().rec(0x012D, {500}).rec(0x01F0, {65535}).fichier(100, 80); }, false, false},
        CasAbime{"wmfNombreDePointsTropGrand",
                 [] {
                     // The polygon announces 1000 points but holds three.
                     return carreWmf().rec(0x0324, {1000, 30, 30, 90, 30, 90, 70}).fichier(100, 80);
                 },
                 false, false},
        CasAbime{"emfSignatureIncorrecte", [] { return change(carreEmf().fichier(100, 80), 40, 0); }, true, true},
        CasAbime{"emfCadreVide", [] { return change(change(carreEmf().fichier(100, 80), 32, 0), 33, 0); }, true, true},
        CasAbime{"emfImmense", [] { return carreEmf().fichier(400000, 400000); }, true, true},
        CasAbime{"emfTableObjetsImmense", [] { return carreEmf().fichier(100, 80, 65535); }, true, true},
        CasAbime{
            "emfEnregistrementDeTailleNulle",
            [] {
                // The raw record has size 0: a reader that moved on by the size alone would stay
                // on it for ever.
                return carreEmf().rec(43, {0, 0, 100, 80}).rec(0, {}).brut({42, 0, 0, 0, 0, 0, 0, 0}).fichier(100, 80);
            },
            true, false},
        CasAbime{"emfTailleNonMultipleDeQuatre",
                 [] {
                     // The second record's size goes from 24 to 27, while records are laid out in
                     // multiples of 4 bytes.
                     return change(carreEmf().rec(43, {30, 30, 100, 80}).fichier(100, 80), 88 + 24 + 4, 27);
                 },
                 true, false},
        CasAbime{"emfEnregistrementAuDelaDeLaFin",
                 [] {
                     // Changes the third byte of the size: 24 becomes 0x7F0018, over 8 million
                     // bytes in a file of 156.
                     return change(carreEmf().rec(43, {30, 30, 100, 80}).fichier(100, 80), 88 + 24 + 6, 0x7F);
                 },
                 true, false},
        CasAbime{"emfObjetsHorsTable",
                 [] {
                     // The table has 8 slots: 40000 is outside it, and slot 7 exists but was never
                     // filled. The high bit of 0x800000FF marks a stock object, but none has the
                     // number 0xFF.
                     return carreEmf()
                         .rec(39, {40000, 0, 0xFF, 0})
                         .rec(37, {40000})
                         .rec(37, {0x800000FF})
                         .rec(40, {7})
                         .fichier(100, 80);
                 },
                 true, false},
        CasAbime{"emfComptesTropGrands",
                 [] {
                     // Counts larger than their records: polygons of 2 and 0x7FFFFFFF points,
                     // whose sum overflows a signed 32-bit integer, a million characters, 100000
                     // clip rectangles. Record 34 then goes back 1000 saved states when none was
                     // saved.
                     return carreEmf()
                         .rec(8, {0, 0, 0, 0, 2, 4, 2, 0x7FFFFFFF, 0, 0})
                         .rec(84, {0, 0, 0, 0, 1, 0, 0, 0, 0, 1000000, 76, 0, 0, 0, 0, 0, 8})
                         .rec(75, {48, 5, 32, 1, 100000, 0, 0, 0, 0, 0})
                         .rec(34, {-1000})
                         .fichier(100, 80);
                 },
                 true, false}),
    [](const testing::TestParamInfo<CasAbime> &cas) { return std::string(cas.param.nom); });
