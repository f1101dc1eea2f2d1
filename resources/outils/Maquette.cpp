// Mock-ups of the artwork, to look at it as a child will see it.
//   zinna-maquette ecran SORTIE.png [DESSIN.svg]  the main screen with a drawing
//   zinna-maquette pieces SORTIE.png              buttons, logo, face, arrows, splash
//   zinna-maquette zones DESSIN.svg SORTIE.png    the drawing's areas in colours
#include "platform/valeurs/BitmapQt.h"
#include "resources/Artwork.h"
#include "resources/Dessins.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>

namespace {

// Paints from back to front: backdrop, buttons, logo, white viewing area, drawing, title. Button 5
// alone is drawn with the second argument true, so that one screen shows both looks.
QImage ecran(const QString &dessinSvg)
{
    QImage image = Artwork::fond();
    QPainter p(&image);
    for (int n = 1; n <= NombreBoutons; ++n)
        p.drawImage(placeBouton(n), Artwork::bouton(n, n == 5));
    p.drawImage(PlaceLogo, Artwork::logoVorelund(false));
    p.fillRect(QRect(PlaceZoneDessin, TailleZoneDessin), Qt::white);
    if (!dessinSvg.isEmpty()) {
        const QImage dessin = versImageQt(rendreDessin(dessinSvg));
        // Centres the drawing in the 730 x 460 area: one of 600 x 400 gets a margin of 65 and 30.
        // A side longer than the area gets margin 0 and starts at the area's edge.
        const QPoint marge(std::max(0, (TailleZoneDessin.width() - dessin.width()) / 2),
                           std::max(0, (TailleZoneDessin.height() - dessin.height()) / 2));
        p.drawImage(PlaceZoneDessin + marge, dessin);
    }
    QFont police(QStringLiteral("Liberation Sans"));
    police.setPixelSize(13);
    police.setBold(true);
    p.setFont(police);
    const QString titre =
        dessinSvg.isEmpty() ? QStringLiteral("- ZINNABEL -") : QFileInfo(dessinSvg).baseName() + QStringLiteral(".vlx");
    const int gauche = (TailleFond.width() - p.fontMetrics().horizontalAdvance(titre)) / 2;
    p.setPen(Qt::black);
    // drawText takes the baseline, so adding the ascent puts the top of the text near row 54. The
    // black copy goes first, one pixel right and down, and becomes the shadow of the grey one
    // painted over it.
    p.drawText(gauche + 1, 54 + p.fontMetrics().ascent(), titre);
    p.setPen(QColor(128, 128, 128));
    p.drawText(gauche, 53 + p.fontMetrics().ascent(), titre);
    return image;
}

QImage pieces()
{
    QImage image(720, 420, QImage::Format_RGB32);
    // The magenta ground makes the gaps between pieces and any transparent pixels easy to see.
    image.fill(QColor(255, 0, 255));
    QPainter p(&image);
    // Steps of 34 leave 5 pixels between buttons 29 wide; the second row starts at 42, 4 pixels
    // below the first, which is 34 high.
    for (int n = 1; n <= NombreBoutons; ++n) {
        p.drawImage(4 + 34 * (n - 1), 4, Artwork::bouton(n, false));
        p.drawImage(4 + 34 * (n - 1), 42, Artwork::bouton(n, true));
    }
    p.drawImage(4, 82, Artwork::logoVorelund(false));
    p.drawImage(268, 82, Artwork::logoVorelund(true));
    p.drawImage(532, 82, Artwork::visageEnfant());
    for (int n = 0; n < 4; ++n)
        p.drawImage(590 + 22 * n, 82, Artwork::flecheDefilement(n));
    p.drawImage(4, 140, Artwork::splash());
    return image;
}

QImage zones(const QString &dessinSvg)
{
    const Bitmap dessin = rendreDessin(dessinSvg);
    const ZonesBlanches z = zonesBlanches(dessin);
    // One random colour per area, indexed by the area's number. Components from 90 to 255 keep
    // areas apart from the black lines, but two neighbours may still come out alike, and colours
    // change from run to run.
    std::vector<QRgb> couleurs;
    for (size_t i = 0; i < z.aires.size(); ++i)
        couleurs.push_back(qRgb(QRandomGenerator::global()->bounded(90, 256),
                                QRandomGenerator::global()->bounded(90, 256),
                                QRandomGenerator::global()->bounded(90, 256)));
    QImage image(dessin.largeur(), dessin.hauteur(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int e = z.etiquettes[size_t(y) * size_t(image.width()) + size_t(x)];
            image.setPixel(x, y, e < 0 ? 0xFF000000u : couleurs[size_t(e)]);
        }
    // Sorted in a copy, because the position in z.aires is the area's number and is needed again
    // below.
    std::vector<int> aires = z.aires;
    std::sort(aires.begin(), aires.end());
    std::printf("%zu zones, les plus petites:", aires.size());
    for (size_t i = 0; i < std::min<size_t>(6, aires.size()); ++i)
        std::printf(" %d", aires[i]);
    std::printf("\n");
    for (size_t i = 0; i < z.aires.size(); ++i)
        if (z.aires[i] < 200) {
            // The first pixel bearing the label, in reading order, locates the area. Its index is
            // split by the width: in a picture 700 wide, index 1405 is printed as 5,2.
            const auto premier = std::find(z.etiquettes.begin(), z.etiquettes.end(), int(i)) - z.etiquettes.begin();
            std::printf("  petite zone de %d pixels en %ld,%ld\n", z.aires[i], long(premier % image.width()),
                        long(premier / image.width()));
        }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 3)
        return 2;
    QImage image;
    // An unknown mode, or "zones" without an output name, leaves the picture null; saving it then
    // fails and the program returns 1. "zones" saves for itself because its output is the third
    // argument, not the second.
    if (args[1] == QLatin1String("ecran"))
        image = ecran(args.size() > 3 ? args[3] : QString());
    else if (args[1] == QLatin1String("pieces"))
        image = pieces();
    else if (args[1] == QLatin1String("zones") && args.size() > 3)
        return zones(args[2]).save(args[3]) ? 0 : 1;
    return image.save(args[2]) ? 0 : 1;
}
