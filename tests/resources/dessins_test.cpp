// The shipped colouring pages: two colours only, every area as large as a
// small hand can hit, and exactly the areas each page is drawn with (a gap in
// a line merges two areas and lowers the count). Also the build step that
// writes them, which must never overwrite a page a child has coloured, and a
// page's way through the loader and the writer once coloured.
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "resources/Dessins.h"
#include "sheet/Conversion_Fichiers.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <bit>
#include <gtest/gtest.h>

namespace {

const QString DossierDessins = QStringLiteral(ZINNA_SOURCE_DIR "/resources/dessins");
constexpr int AireMinimale = 200; // pixels: about 15 across

std::vector<std::string> pagesLivrees()
{
    std::vector<std::string> noms;
    for (const QString &nom : QDir(DossierDessins).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        noms.push_back(nom.chopped(4).toStdString());
    return noms;
}

// An attribute of the page's root element, such as data-zones: the number of
// areas the page is drawn with.
int attributRacine(const QString &fichier, QLatin1String nom, int parDefaut)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            const auto valeur = xml.attributes().value(nom);
            return valeur.isEmpty() ? parDefaut : valeur.toInt();
        }
    return -1;
}

QString fichierPage(const std::string &page)
{
    return DossierDessins + QLatin1Char('/') + QString::fromStdString(page) + QStringLiteral(".svg");
}

// The black pixels of a page on a 730 x 460 sheet, one bit each.
struct Trait {
    static constexpr int Largeur = 730;
    static constexpr int Hauteur = 460;
    std::vector<uint64_t> noirs = std::vector<uint64_t>((Largeur * Hauteur + 63) / 64);
    int compte = 0;
};

Trait trait(const Bitmap &dessin)
{
    Trait t;
    for (int y = 0; y < std::min(Trait::Hauteur, dessin.hauteur()); ++y)
        for (int x = 0; x < std::min(Trait::Largeur, dessin.largeur()); ++x)
            if (dessin.pixel(x, y) == Noir) {
                const int i = y * Trait::Largeur + x;
                t.noirs[size_t(i / 64)] |= uint64_t(1) << (i % 64);
                ++t.compte;
            }
    return t;
}

// Two pages whose black pixels differ on less than a fifth of them are the
// same drawing twice, however they are named.
bool semblables(const Trait &a, const Trait &b)
{
    int differents = 0;
    for (size_t i = 0; i < a.noirs.size(); ++i)
        differents += std::popcount(a.noirs[i] ^ b.noirs[i]);
    return differents * 5 < a.compte + b.compte;
}

class Page : public ::testing::TestWithParam<std::string> {
protected:
    QString fichier() const { return fichierPage(GetParam()); }
};

TEST_P(Page, blackAndWhiteInClosedAreasLargeEnough)
{
    const Bitmap dessin = rendreDessin(fichier());
    ASSERT_FALSE(dessin.vide());
    EXPECT_LE(dessin.largeur(), 730);
    EXPECT_LE(dessin.hauteur(), 460);
    EXPECT_GE(dessin.largeur() * dessin.hauteur(), 600 * 400);
    for (int y = 0; y < dessin.hauteur(); ++y)
        for (int x = 0; x < dessin.largeur(); ++x) {
            const Couleur c = dessin.pixel(x, y);
            ASSERT_TRUE(c == Noir || c == Blanc) << x << "," << y;
        }

    const ZonesBlanches zones = zonesBlanches(dessin);
    const int attendues = attributRacine(fichier(), QLatin1String("data-zones"), -1);
    ASSERT_GT(attendues, 0) << "data-zones manque";
    EXPECT_EQ(int(zones.aires.size()), attendues) << "une fuite réunit deux zones, ou une zone est en trop";
    const auto petites =
        std::count_if(zones.aires.begin(), zones.aires.end(), [](int aire) { return aire < AireMinimale; });
    EXPECT_EQ(petites, 0);
}

INSTANTIATE_TEST_SUITE_P(Dessins, Page, ::testing::ValuesIn(pagesLivrees()),
                         [](const auto &ligne) { // test names take no hyphen
                             std::string nom = ligne.param;
                             std::replace(nom.begin(), nom.end(), '-', '_');
                             return nom;
                         });

// A library a family does not run through in an afternoon, with pages for
// the youngest (few large areas) and for older children (many small ones).
TEST(Dessins, libraryForEveryAge)
{
    const std::vector<std::string> pages = pagesLivrees();
    EXPECT_GE(pages.size(), 48u);
    int simples = 0;
    int detaillees = 0;
    for (const std::string &page : pages) {
        const int zones = attributRacine(fichierPage(page), QLatin1String("data-zones"), -1);
        simples += zones > 0 && zones <= 15;
        detaillees += zones >= 40;
    }
    EXPECT_GE(simples, 10);
    EXPECT_GE(detaillees, 10);
}

// Next and Previous walk the pages in name order, so a theme comes first in
// the name: "animaux-chat". Plain ASCII, so that the order is the same on
// every system and the names survive any copy.
TEST(Dessins, namesStartWithTheirTheme)
{
    const QRegularExpression forme(QStringLiteral("^[a-z]+-[a-z0-9]+(-[a-z0-9]+)*$"));
    for (const std::string &page : pagesLivrees())
        EXPECT_TRUE(forme.match(QString::fromStdString(page)).hasMatch()) << page;
}

TEST(Dessins, noTwoPagesAlike)
{
    std::vector<std::pair<std::string, Trait>> traits;
    for (const std::string &page : pagesLivrees())
        traits.emplace_back(page, trait(rendreDessin(fichierPage(page))));
    for (size_t a = 0; a < traits.size(); ++a)
        for (size_t b = a + 1; b < traits.size(); ++b)
            EXPECT_FALSE(semblables(traits[a].second, traits[b].second))
                << traits[a].first << " et " << traits[b].first;
}

TEST(Dessins, aCopyWithAFewMoreStrokesIsAlike)
{
    const Bitmap chat = rendreDessin(fichierPage("animaux-chat"));
    Bitmap retouche = chat;
    for (int y = 20; y < 60; ++y)
        for (int x = 300; x < 340; ++x)
            retouche.fixerPixel(x, y, Noir);
    EXPECT_TRUE(semblables(trait(chat), trait(retouche)));
    EXPECT_FALSE(semblables(trait(chat), trait(rendreDessin(fichierPage("animaux-chien")))));
}

// A page ships as a 1-bit bitmap file, a 24th of a 24-bit one. Loaded as the
// sheet loads it (a .vlx drawing, or the same file named .bmp), coloured,
// written back and loaded again, it shows its colours, a near-black beside the
// black lines included, and its lines untouched.
TEST(Dessins, aOneBitPageKeepsItsColoursOnceWrittenBack)
{
    const Bitmap rendu = rendreDessin(fichierPage("animaux-chat"));
    ASSERT_EQ(rendu.format().bitsParPixel, 1);
    // Headers, two table colours, then rows of one bit a pixel padded to 4 bytes.
    EXPECT_EQ(encoderBitmap(rendu).size(),
              14 + 40 + 8 + size_t((rendu.largeur() + 31) / 32 * 4) * size_t(rendu.hauteur()));
    const ZonesBlanches zones = zonesBlanches(rendu);
    ASSERT_GE(zones.aires.size(), 3u);
    const std::vector<Couleur> couleurs{Couleur::rgb(230, 40, 30), Couleur::rgb(30, 120, 230), PresqueNoir};
    auto zone = [&](int x, int y) { return zones.etiquettes[size_t(y) * size_t(rendu.largeur()) + size_t(x)]; };

    QTemporaryDir dossier;
    for (const char *extension : {"vlx", "bmp"}) {
        SCOPED_TRACE(extension);
        const QString fichier = dossier.filePath(QStringLiteral("page.") + QLatin1String(extension));
        ecrireBitmap(rendu, fichier);
        std::optional<Bitmap> page = ConvertirFichier(fichier);
        ASSERT_TRUE(page);
        for (size_t z = 0; z < couleurs.size(); ++z) {
            page->accueillirCouleur(couleurs[z]);
            for (int y = 0; y < rendu.hauteur(); ++y)
                for (int x = 0; x < rendu.largeur(); ++x)
                    if (zone(x, y) == int(z))
                        page->fixerPixel(x, y, couleurs[z]);
        }
        ecrireBitmap(*page, fichier);

        const std::optional<Bitmap> relue = ConvertirFichier(fichier);
        ASSERT_TRUE(relue);
        for (int y = 0; y < rendu.hauteur(); ++y)
            for (int x = 0; x < rendu.largeur(); ++x) {
                const int z = zone(x, y);
                const Couleur attendue = z >= 0 && z < int(couleurs.size()) ? couleurs[size_t(z)] : rendu.pixel(x, y);
                ASSERT_EQ(relue->pixel(x, y), attendue) << x << "," << y;
            }
    }
}

TEST(Dessins, whiteAreasByFourConnectivity)
{
    // A diagonal line of black pixels closes an area for a four-way fill.
    Bitmap grille(5, 5);
    for (int i = 0; i < 5; ++i)
        grille.fixerPixel(i, 4 - i, Noir);
    grille.fixerPixel(0, 0, Couleur::rgb(254, 255, 255));
    const ZonesBlanches zones = zonesBlanches(grille);
    EXPECT_EQ(zones.aires, (std::vector<int>{9, 10}));
    EXPECT_EQ(zones.etiquettes[0], -1);
    EXPECT_EQ(zones.etiquettes[24], 1);
}

TEST(Dessins, generationNeverOverwritesAnExistingDrawing)
{
    QTemporaryDir dossier;
    const QString svg = dossier.filePath(QStringLiteral("svg"));
    const QString images = dossier.filePath(QStringLiteral("Images"));
    QDir().mkpath(svg);
    for (const char *nom : {"animaux-chat.svg", "ville-maison.svg"})
        ASSERT_TRUE(QFile::copy(DossierDessins + QLatin1Char('/') + QLatin1String(nom),
                                svg + QLatin1Char('/') + QLatin1String(nom)));
    const QString commande =
        QStringLiteral("ASAN_OPTIONS=detect_leaks=0 " ZINNA_BINARY_DIR "/resources/zinna-dessins '%1' '%2'")
            .arg(svg, images);

    ASSERT_EQ(executer(commande), 0);
    const QString chat = images + QStringLiteral("/animaux-chat.vlx");
    const std::vector<uint8_t> attendu = encoderBitmap(rendreDessin(svg + QStringLiteral("/animaux-chat.svg")));
    EXPECT_EQ(lireOctets(chat), attendu);
    EXPECT_TRUE(QFile::exists(images + QStringLiteral("/ville-maison.vlx")));

    const std::vector<uint8_t> colorie{'c', 'o', 'l', 'o', 'r', 'i', 'e'};
    ecrireOctets(chat, colorie);
    QFile::remove(images + QStringLiteral("/ville-maison.vlx"));
    ASSERT_EQ(executer(commande), 0);
    EXPECT_EQ(lireOctets(chat), colorie);
    EXPECT_TRUE(QFile::exists(images + QStringLiteral("/ville-maison.vlx")));
}

} // namespace
