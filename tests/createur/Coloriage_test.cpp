// The colouring pages the tool makes of our own drawings, thin or bold,
// spoilt as a phone, a scanner or a cartoon would spoil them, or brought as
// SVG or PDF files: two colours only, the page's size and proportions, no
// area a child cannot hit, and every area of the drawing found again as an
// area of its own (its centre white, not joined to a neighbour), about as
// many areas as the drawing has.
#include "createur/Coloriage.h"
#include "createur/Entree.h"
#include "platform/valeurs/Bitmap.h"
#include "platform/valeurs/BitmapQt.h"
#include "resources/Dessins.h"
#include "tests/support/Degradations.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

const QString DossierDessins = QStringLiteral(ZINNA_SOURCE_DIR "/resources/dessins/");

// A drawing's areas: each one's number of pixels and its centre, the pixel
// farthest from its outline.
struct Zone {
    int aire;
    QPointF centre;
    bool auBord; // closed by the page's edge, which a photo may not show
};

std::vector<Zone> zonesDe(const QImage &page)
{
    const ZonesBlanches z = zonesBlanches(depuisImageQt(page));
    const int l = page.width(), h = page.height();
    // Distance to the nearest pixel of another area or of a line, in steps.
    std::vector<int> d(size_t(l) * size_t(h));
    const auto i = [l](int x, int y) { return size_t(y) * size_t(l) + size_t(x); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) {
            const int e = z.etiquettes[i(x, y)];
            const auto voisin = [&](int vx, int vy) {
                return vx < 0 || vy < 0 ? 1 << 20 : (z.etiquettes[i(vx, vy)] == e ? d[i(vx, vy)] + 1 : 0);
            };
            d[i(x, y)] = e < 0 ? 0 : std::min({voisin(x - 1, y), voisin(x, y - 1), 1 << 20});
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = l - 1; x >= 0; --x) {
            const int e = z.etiquettes[i(x, y)];
            const auto voisin = [&](int vx, int vy) {
                return vx >= l || vy >= h ? 1 << 20 : (z.etiquettes[i(vx, vy)] == e ? d[i(vx, vy)] + 1 : 0);
            };
            d[i(x, y)] = std::min({d[i(x, y)], voisin(x + 1, y), voisin(x, y + 1)});
        }
    std::vector<Zone> zones(z.aires.size(), Zone{0, {}, false});
    std::vector<int> meilleure(z.aires.size(), -1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) {
            const int e = z.etiquettes[i(x, y)];
            if (e < 0)
                continue;
            if (d[i(x, y)] > meilleure[size_t(e)]) {
                meilleure[size_t(e)] = d[i(x, y)];
                zones[size_t(e)].aire = z.aires[size_t(e)];
                zones[size_t(e)].centre = QPointF(x + 0.5, y + 0.5);
            }
            zones[size_t(e)].auBord = zones[size_t(e)].auBord || x == 0 || y == 0 || x == l - 1 || y == h - 1;
        }
    return zones;
}

struct Cas {
    const char *nom;
    const char *dessin;
    std::function<Photo(const QImage &page)> abimer;
    int gras = 0; // the drawing's lines widened by this many pixels each side
};

Photo telephone(const QImage &page)
{
    Photo p = tourne(surFeuille(depuisPage(page), {1800, 1250}, 0.06), 2);
    flouter(p.image, 1);
    eclairer(p.image, 0.5);
    bruiter(p.image, 10, 27);
    jpeg(p.image, 50);
    return p;
}

Photo scanA4(const QImage &page)
{
    Photo p = surFeuille(depuisPage(page), {3508, 2480}, 0.04);
    flouter(p.image, 1);
    eclairer(p.image, 0.8);
    bruiter(p.image, 6, 5);
    return p;
}

Photo traitsCoupes(const QImage &page)
{
    Photo p = depuisPage(page);
    couperTraits(p.image, 23);
    return p;
}

Photo dessinAnime(const QImage &page)
{
    Photo p = depuisPage(page);
    colorier(p.image);
    jpeg(p.image, 75);
    return p;
}

Photo petite(const QImage &page)
{
    Photo p = depuisPage(page);
    p.versImage.scale(0.6, 0.6);
    p.image = p.image.scaled(p.image.size() * 0.6, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return p;
}

// The drawing itself, read from its SVG file as a parent would bring it.
Photo svg(const QImage &page)
{
    Photo p{lireImage(DossierDessins + QStringLiteral("animaux-lapin.svg")), QTransform()};
    p.versImage.scale(double(p.image.width()) / page.width(), double(p.image.height()) / page.height());
    return p;
}

// The page printed into a PDF file, one point a pixel.
Photo pdf(const QImage &page)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("page.pdf"));
    {
        QPdfWriter ecrivain(fichier);
        ecrivain.setResolution(72);
        ecrivain.setPageSize(QPageSize(QSizeF(page.size()), QPageSize::Point));
        ecrivain.setPageMargins({});
        QPainter(&ecrivain).drawImage(0, 0, page);
    }
    Photo p{lireImage(fichier), QTransform()};
    p.versImage.scale(double(p.image.width()) / page.width(), double(p.image.height()) / page.height());
    return p;
}

const Cas TousLesCas[] = {
    {"propre", "animaux-chat", depuisPage},
    {"telephone_chat", "animaux-chat", telephone},
    {"telephone_voiture", "vehicules-voiture", telephone},
    {"scan_a4", "jardin-fleur", scanA4},
    {"traits_coupes", "vehicules-voiture", traitsCoupes},
    {"dessin_anime", "mer-poisson", dessinAnime},
    {"petite_image", "jardin-fleur", petite},
    {"svg", "animaux-lapin", svg},
    {"pdf", "mer-poisson", pdf},
    {"gras_telephone", "animaux-poussin", telephone, 6},
    {"gras_scan_a4", "animaux-chat", scanA4, 5},
    {"gras_dessin_anime", "mer-poisson", dessinAnime, 5},
};

class Pages : public ::testing::TestWithParam<Cas> {};

TEST_P(Pages, LaPageGardeChaqueZoneDuDessin)
{
    const Cas &cas = GetParam();
    QImage dessin = versImageQt(rendreDessin(DossierDessins + QLatin1String(cas.dessin) + QStringLiteral(".svg")));
    ASSERT_FALSE(dessin.isNull());
    if (cas.gras)
        engraisser(dessin, cas.gras);
    const Photo photo = cas.abimer(dessin);
    const Coloriage c = creerColoriage(photo.image);
    const QImage &page = c.page;

    const QString echecs = QDir::temp().filePath(QStringLiteral("zinna-creer-echecs/"));
    const auto garder = [&] {
        QDir().mkpath(echecs);
        photo.image.save(echecs + QLatin1String(cas.nom) + QStringLiteral("-image.jpg"));
        page.save(echecs + QLatin1String(cas.nom) + QStringLiteral("-page.png"));
        return echecs.toStdString();
    };

    // Size and proportions.
    ASSERT_LE(page.width(), LargeurPage);
    ASSERT_LE(page.height(), HauteurPage);
    EXPECT_TRUE(page.width() == LargeurPage || page.height() == HauteurPage);
    EXPECT_NEAR(double(page.width()) / page.height(), double(photo.image.width()) / photo.image.height(), 0.01);
    // Two colours.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            ASSERT_TRUE(page.pixel(x, y) == 0xFFFFFFFFu || page.pixel(x, y) == 0xFF000000u) << x << "," << y;

    // No area too small, and the count given is the page's.
    const ZonesBlanches zones = zonesBlanches(depuisImageQt(page));
    EXPECT_EQ(c.zones, int(zones.aires.size()));
    EXPECT_GE(*std::min_element(zones.aires.begin(), zones.aires.end()), AireMinimale) << garder();

    // The drawing's areas, each found on its own. An area that comes out
    // hardly larger than the smallest allowed may join the outline; those the
    // page's edge closes may join each other on a larger sheet.
    const double echelle = double(page.width()) / photo.image.width();
    const double echelleAire = std::pow(echelle * std::sqrt(std::abs(photo.versImage.determinant())), 2);
    const std::vector<Zone> attendues = zonesDe(dessin);
    std::set<int> trouvees;
    int exigees = 0;
    for (const Zone &z : attendues) {
        if (z.aire * echelleAire < 2 * AireMinimale)
            continue;
        exigees += !z.auBord;
        const QPointF p = photo.versImage.map(z.centre) * echelle;
        const int x = int(p.x()), y = int(p.y());
        ASSERT_TRUE(page.rect().contains(x, y));
        const int e = zones.etiquettes[size_t(y) * size_t(page.width()) + size_t(x)];
        EXPECT_GE(e, 0) << "centre (" << x << "," << y << ") sur un trait; " << garder();
        EXPECT_TRUE(e < 0 || z.auBord || trouvees.insert(e).second)
            << "zones jointes en (" << x << "," << y << "); " << garder();
    }
    EXPECT_GE(c.zones, exigees) << garder();
    EXPECT_LE(c.zones, int(attendues.size()) + std::max(2, int(attendues.size()) / 10)) << garder();
}

INSTANTIATE_TEST_SUITE_P(Dessins, Pages, ::testing::ValuesIn(TousLesCas),
                         [](const auto &essai) { return std::string(essai.param.nom); });

TEST(TaillePage, proportionsGardeesDansLaZoneDeVue)
{
    struct {
        QSize original;
        int largeurMax;
        QSize attendue;
    } const cas[] = {
        {{730, 460}, 730, {730, 460}}, {{2480, 3508}, 730, {325, 460}}, {{3508, 2480}, 730, {651, 460}},
        {{100, 100}, 730, {460, 460}}, {{4000, 1000}, 730, {730, 183}}, {{4000, 1000}, 400, {400, 100}},
        {{100000, 10}, 730, {730, 1}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(taillePage(c.original, c.largeurMax), c.attendue) << c.original.width() << "x" << c.original.height();
}

TEST(Coloriage, casLimites)
{
    const QString aucunTrait = QStringLiteral("Aucun trait trouvé : essayez plus de détails");
    const QString tropDEncre =
        QStringLiteral("Trop d'encre : la page serait presque toute noire ; essayez moins de détails");
    const auto remplie = [](QSize taille, QImage::Format format, const QColor &couleur) {
        QImage image(taille, format);
        image.fill(couleur);
        return image;
    };
    // A gradient, as a wallpaper is, and random noise.
    QImage degrade(400, 300, QImage::Format_RGB32);
    QImage bruit(400, 300, QImage::Format_RGB32);
    uint32_t graine = 7;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            degrade.setPixel(x, y, qRgb(40 + x / 3, 60 + y / 3, 200 - x / 4));
            graine = graine * 1103515245u + 12345u;
            const int g = int(graine >> 24);
            bruit.setPixel(x, y, qRgb(g, g, g));
        }
    QImage cercle = remplie({400, 300}, QImage::Format_RGB32, Qt::white);
    {
        QPainter peintre(&cercle);
        peintre.setPen(QPen(Qt::black, 4));
        peintre.drawEllipse(100, 50, 200, 200);
    }
    struct {
        const char *nom;
        QImage image;
        ParametresPage parametres;
        QString message;
    } const cas[] = {
        {"white", remplie({300, 200}, QImage::Format_RGB32, Qt::white), {}, aucunTrait},
        {"transparent", remplie({300, 200}, QImage::Format_ARGB32, Qt::transparent), {}, aucunTrait},
        {"black", remplie({300, 200}, QImage::Format_RGB32, Qt::black), {}, aucunTrait},
        {"gradient", degrade, {}, aucunTrait},
        {"noise at most details", bruit, {10, 4, 730}, tropDEncre},
        {"one pixel wide", cercle, {6, 4, 1}, tropDEncre},
        {"forty pixels", cercle.scaled(40, 30), {}, aucunTrait},
        {"a long thin strip", remplie({5000, 3}, QImage::Format_RGB32, Qt::white), {}, aucunTrait},
        {"empty", QImage(), {}, QStringLiteral("L'image est vide")},
        {"no details", cercle, {0, 4, 730}, QStringLiteral("Les détails vont de 1 à 10")},
        {"too thick", cercle, {6, 9, 730}, QStringLiteral("L'épaisseur des traits va de 3 à 8 pixels")},
    };
    for (const auto &c : cas) {
        const QString message = messageDe([&] { creerColoriage(c.image, c.parametres); });
        EXPECT_TRUE(message == c.message) << c.nom << ": " << qPrintable(message);
    }
    EXPECT_EQ(creerColoriage(cercle).zones, 2);
}

// A photo-like picture: soft patches of colour at two scales (shading, a
// landscape's masses) with grain on every pixel.
QImage photoSynthetique(uint32_t graine)
{
    const auto hasard = [&graine] {
        graine = graine * 1103515245u + 12345u;
        return int(graine >> 24);
    };
    const auto grille = [&](int l, int h) {
        std::vector<QRgb> g(size_t(l) * size_t(h));
        for (QRgb &c : g)
            c = qRgb(hasard(), hasard(), hasard());
        return g;
    };
    constexpr int L = 800, H = 600;
    const auto echantillon = [](const std::vector<QRgb> &g, int l, int h, int x, int y, int canal) {
        const double gx = double(x) * (l - 1) / L, gy = double(y) * (h - 1) / H;
        const int x0 = int(gx), y0 = int(gy);
        const double fx = gx - x0, fy = gy - y0;
        const auto v = [&](int i, int j) {
            return double((g[size_t(j) * size_t(l) + size_t(i)] >> (8 * canal)) & 0xFF);
        };
        return (v(x0, y0) * (1 - fx) + v(x0 + 1, y0) * fx) * (1 - fy)
               + (v(x0, y0 + 1) * (1 - fx) + v(x0 + 1, y0 + 1) * fx) * fy;
    };
    const std::vector<QRgb> grosses = grille(9, 7), fines = grille(41, 31);
    QImage image(L, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < L; ++x) {
            int c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = std::clamp(
                    int(0.7 * echantillon(grosses, 9, 7, x, y, k) + 0.3 * echantillon(fines, 41, 31, x, y, k))
                        + hasard() / 8 - 16,
                    0, 255);
            image.setPixel(x, y, qRgb(c[2], c[1], c[0]));
        }
    return image;
}

// A photo gives no page, and says so in words a parent understands, at the
// usual details (where it closes no area, which is no reason to ask for more
// details) as at the most (where it gives crumbs of lines).
TEST(Coloriage, photoRefusee)
{
    const QImage photo = photoSynthetique(19);
    const QString pasUnBon = QStringLiteral("Cette image ne donne pas un bon coloriage : ");
    const QString enMiettes = pasUnBon + QStringLiteral("ses traits sont en miettes");
    const QString usuel = messageDe([&] { creerColoriage(photo); });
    EXPECT_TRUE(usuel.startsWith(pasUnBon)) << qPrintable(usuel);
    const QString detaille = messageDe([&] { creerColoriage(photo, {DetailsMax, EpaisseurParDefaut, LargeurPage}); });
    EXPECT_TRUE(detaille.startsWith(enMiettes)) << qPrintable(detaille);
}

// Small drawings at the page's size with the number of areas a child
// colours: bold outlines are one line each, a solid shape stays black, a
// line that reaches the edge closes against it, flat colours are apart
// however close, a gradient with noise stays one area, a pointed corner
// leaves no spur beyond it (no black above the row `hautLibre`), and the
// small features of a face stay on the page (black at the points `noirs`).
TEST(Coloriage, dessinsEtLeursZones)
{
    const auto dessin = [](const std::function<void(QPainter &)> &tracer) {
        QImage image(LargeurPage, HauteurPage, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        tracer(peintre);
        return image;
    };
    // A frame with a cross in it: four areas inside, one outside.
    const auto cadreEtCroix = [](int epaisseur) {
        return [epaisseur](QPainter &p) {
            p.setPen(QPen(Qt::black, epaisseur));
            p.drawRect(150, 70, 430, 320);
            p.drawLine(365, 70, 365, 390);
            p.drawLine(150, 230, 580, 230);
        };
    };
    // A frame holding a gradient of 130 levels with a little noise.
    const QImage degradeBruite = dessin([](QPainter &p) {
        uint32_t graine = 11;
        for (int x = 150; x < 580; ++x)
            for (int y = 70; y < 390; ++y) {
                graine = graine * 1103515245u + 12345u;
                const int g = 100 + (x - 150) * 130 / 430 + int(graine >> 29) - 4;
                p.setPen(QColor(g, g, std::min(255, g + 20)));
                p.drawPoint(x, y);
            }
        p.setPen(QPen(Qt::black, 6));
        p.drawRect(150, 70, 430, 320);
    });
    struct {
        const char *nom;
        QImage image;
        int zones;
        int hautLibre = 0;
        std::vector<QPoint> noirs = {};
    } const cas[] = {
        {"stroke 4", dessin(cadreEtCroix(4)), 5},
        {"stroke 10", dessin(cadreEtCroix(10)), 5},
        {"stroke 20", dessin(cadreEtCroix(20)), 5},
        {"stroke 40", dessin(cadreEtCroix(40)), 5},
        {"solid disc in a ring", dessin([](QPainter &p) {
             p.setPen(QPen(Qt::black, 6));
             p.drawEllipse(215, 80, 300, 300);
             p.setBrush(Qt::black);
             p.drawEllipse(320, 185, 90, 90);
         }),
         2},
        {"lines off every edge", dessin([](QPainter &p) {
             p.setPen(QPen(Qt::black, 5));
             p.drawLine(-10, 230, 740, 230);
             p.drawLine(365, -10, 365, 470);
         }),
         4},
        {"grey on white", dessin([](QPainter &p) { p.fillRect(200, 100, 330, 260, QColor(170, 170, 170)); }), 2},
        {"light grey on white", dessin([](QPainter &p) { p.fillRect(200, 100, 330, 260, QColor(205, 205, 205)); }), 2},
        {"two colours of one lightness", dessin([](QPainter &p) {
             p.fillRect(100, 100, 265, 260, QColor(230, 120, 120));
             p.fillRect(365, 100, 265, 260, QColor(120, 170, 120));
         }),
         3},
        {"colours five levels apart", dessin([](QPainter &p) {
             p.fillRect(100, 100, 265, 260, QColor(200, 120, 120));
             p.fillRect(365, 100, 265, 260, QColor(205, 125, 125));
         }),
         3},
        {"three greys four levels apart", dessin([](QPainter &p) {
             p.fillRect(100, 100, 180, 260, QColor(150, 150, 150));
             p.fillRect(280, 100, 180, 260, QColor(154, 154, 154));
             p.fillRect(460, 100, 180, 260, QColor(158, 158, 158));
         }),
         4},
        {"gradient with noise in a frame", degradeBruite, 2},
        {"pointed triangle", dessin([](QPainter &p) {
             QPen crayon(Qt::black, 14, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
             crayon.setMiterLimit(6);
             p.setPen(crayon);
             p.drawPolygon(QPolygon({{365, 60}, {250, 420}, {480, 420}}));
         }),
         2, 50},
        // A face: two eyes, each a ring around a pupil with a narrow white
        // between them (an area of its own), and a solid nose with the two
        // strokes of the mouth hanging from it.
        {"small face",
         dessin([](QPainter &p) {
             p.setPen(QPen(Qt::black, 4));
             p.drawEllipse(265, 130, 200, 200);
             for (const int x : {318, 388}) {
                 p.drawEllipse(x, 180, 24, 30);
                 p.save();
                 p.setBrush(Qt::black);
                 p.setPen(Qt::NoPen);
                 p.drawEllipse(x + 8, 188, 8, 14);
                 p.restore();
             }
             p.setBrush(Qt::black);
             p.drawPolygon(QPolygon({{353, 232}, {377, 232}, {365, 246}}));
             p.setBrush(Qt::NoBrush);
             p.drawArc(335, 236, 30, 20, 180 * 16, 180 * 16);
             p.drawArc(365, 236, 30, 20, 180 * 16, 180 * 16);
         }),
         4,
         0,
         {{330, 195}, {400, 195}, {365, 237}, {350, 255}, {380, 255}}},
    };
    for (const auto &c : cas) {
        Coloriage page;
        const QString erreur = messageDe([&] { page = creerColoriage(c.image); });
        ASSERT_TRUE(erreur.isEmpty()) << c.nom << ": " << qPrintable(erreur);
        const auto garder = [&] {
            const QString nom =
                QDir::temp().filePath(QStringLiteral("zinna-creer-echecs/%1.png").arg(QLatin1String(c.nom)));
            QDir().mkpath(QFileInfo(nom).path());
            page.page.save(nom);
            return nom.toStdString();
        };
        EXPECT_EQ(page.zones, c.zones) << c.nom << ": " << (page.zones == c.zones ? std::string() : garder());
        for (const QPoint n : c.noirs)
            EXPECT_EQ(page.page.pixel(n), 0xFF000000u)
                << c.nom << ": white at " << n.x() << "," << n.y() << " " << garder();
        for (int y = 0; y < c.hautLibre; ++y)
            for (int x = 0; x < page.page.width(); ++x)
                ASSERT_EQ(page.page.pixel(x, y), 0xFFFFFFFFu)
                    << c.nom << ": black at " << x << "," << y << " " << garder();
    }
}

TEST(Coloriage, detailsEtEpaisseur)
{
    const QImage dessin = versImageQt(rendreDessin(DossierDessins + QStringLiteral("mer-fond-marin.svg")));
    const Coloriage peu = creerColoriage(dessin, {1, 4, 730});
    const Coloriage beaucoup = creerColoriage(dessin, {10, 4, 730});
    EXPECT_LT(peu.zones, beaucoup.zones);

    const auto noirs = [](const QImage &page) {
        int n = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                n += page.pixel(x, y) == 0xFF000000u;
        return n;
    };
    EXPECT_GT(noirs(creerColoriage(dessin, {6, 8, 730}).page), noirs(creerColoriage(dessin, {6, 3, 730}).page) * 3 / 2);
}

TEST(Coloriage, progressionJusquaCent)
{
    QImage cercle(300, 200, QImage::Format_RGB32);
    cercle.fill(Qt::white);
    QPainter(&cercle).drawEllipse(50, 20, 200, 160);
    std::vector<int> etapes;
    creerColoriage(cercle, {}, [&](int p) { etapes.push_back(p); });
    ASSERT_FALSE(etapes.empty());
    EXPECT_TRUE(std::is_sorted(etapes.begin(), etapes.end()));
    EXPECT_EQ(etapes.back(), 100);
}

} // namespace
