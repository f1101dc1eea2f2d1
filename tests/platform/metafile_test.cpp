// The metafile reader and player: pictures drawn by a third-party program
// against that program's own rendering, small files written record by record
// for the shapes and states it does not use, and damaged files.
#include "platform/Erreur.h"
#include "platform/Textes.h"
#include "platform/metafile/Metafichier.h"
#include "tests/support/Outils.h"

#include <QImage>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace {
// ---- Small writers of metafiles -------------------------------------------

void ajouter16(std::vector<uint8_t> &o, int v)
{
    o.push_back(uint8_t(v));
    o.push_back(uint8_t(v >> 8));
}

void ajouter32(std::vector<uint8_t> &o, int64_t v)
{
    for (int i = 0; i < 4; ++i)
        o.push_back(uint8_t(uint64_t(v) >> (8 * i)));
}

// Records of a Windows metafile: 16-bit parameters, as stored.
struct Wmf {
    std::vector<uint8_t> enregistrements;
    uint16_t objets = 8;

    Wmf &rec(uint16_t fonction, std::initializer_list<int> mots)
    {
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
        uint16_t somme = 0xCDD7 ^ 0x9AC6;
        for (int m : mots) {
            ajouter16(o, m);
            somme ^= uint16_t(m);
        }
        ajouter16(o, somme);
        for (int m : {1, 9, 0x300})
            ajouter16(o, m);
        ajouter32(o, 0);
        ajouter16(o, objets);
        ajouter32(o, 0);
        ajouter16(o, 0);
        o.insert(o.end(), enregistrements.begin(), enregistrements.end());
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
        ajouter32(enregistrements, int64_t(8 + 4 * valeurs.size()));
        for (int64_t v : valeurs)
            ajouter32(enregistrements, v);
        return *this;
    }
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
        for (int64_t v : {0, 0, largeur, hauteur, 0, 0, largeur * 10, hauteur * 10})
            ajouter32(o, v);
        ajouter32(o, 0x464D4520);
        ajouter32(o, 0x10000);
        ajouter32(o, int64_t(88 + enregistrements.size() + 20));
        ajouter32(o, 0);
        ajouter16(o, objets);
        ajouter16(o, 0);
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
    int meilleure = 0, ecart = INT_MAX;
    for (size_t i = 0; i < couleurs.size(); ++i) {
        const int e = std::abs(qRed(c) - qRed(couleurs[i])) + std::abs(qGreen(c) - qGreen(couleurs[i])) +
                      std::abs(qBlue(c) - qBlue(couleurs[i]));
        if (e < ecart) {
            ecart = e;
            meilleure = int(i);
        }
    }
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
            bool trouve = ca[size_t(y * a.width() + x)] < 0;
            for (int dy = -marge; dy <= marge && !trouve; ++dy)
                for (int dx = -marge; dx <= marge && !trouve; ++dx) {
                    const int u = x + dx, v = y + dy;
                    trouve = u >= 0 && v >= 0 && u < b.width() && v < b.height() &&
                             cb[size_t(v * b.width() + u)] == ca[size_t(y * a.width() + x)];
                }
            differents += !trouve;
        }
    return double(differents) / (a.width() * a.height());
}
} // namespace

// ---- A drawing exported by a third-party drawing program -------------------

class DessinExporte : public testing::TestWithParam<const char *> {};

TEST_P(DessinExporte, ressembleAuRenduDuProgramme)
{
    const QString nom = QString::fromLatin1(GetParam());
    const std::vector<uint8_t> octets = lireOctets(donneeTest(QStringLiteral("metafile/dessin.") + nom));
    ASSERT_FALSE(octets.empty());
    const QImage image = (nom == QStringLiteral("emf") ? lireEmf(octets) : lireWmf(octets, 96)).versImageQt();
    const QImage reference(donneeTest(QStringLiteral("metafile/dessin.png")));
    ASSERT_EQ(image.size(), reference.size());

    const std::vector<QRgb> couleurs = {0xFFFFFF, 0x000000, 0xE02020, 0xFFD000};
    EXPECT_LT(ecart(image, reference, couleurs, 2), 0.002);
    EXPECT_LT(ecart(reference, image, couleurs, 2), 0.002);

    // The outlines are exact black and close their areas: a fill inside the
    // house or the tree's crown stays there.
    for (QPoint dedans : {QPoint(38, 113), QPoint(223, 113)}) {
        bool fuite = true;
        EXPECT_EQ(pixel(image, dedans.x(), dedans.y()), 0xFFFFFFu);
        EXPECT_LT(aire(image, dedans, &fuite), 12000);
        EXPECT_FALSE(fuite) << dedans.x() << "," << dedans.y();
    }
    EXPECT_EQ(pixel(image, 87, 83), 0xE02020u);  // roof
    EXPECT_EQ(pixel(image, 242, 45), 0xFFD000u); // sun
}

INSTANTIATE_TEST_SUITE_P(Formats, DessinExporte, testing::Values("emf", "wmf"));
