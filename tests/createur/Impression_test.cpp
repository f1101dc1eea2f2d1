// Blank pages printed 1, 2 or 4 to a sheet, with copies: the layout as a
// table, and the sheets a PDF printer receives.
#include "createur/Enregistrer.h"
#include "createur/Impression.h"
#include "tests/support/Outils.h"

#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The expected places fit a sheet of 3200 x 2400 units, turned for two pages. For one 730 x 460
// page, margins of 128 and 96 leave 2944 x 2208; the width decides, the height is 2944 x 460 / 730
// = 1855, and the top is 96 + (2208 - 1855) / 2 = 272, rounded down.
TEST(Impression, miseEnFeuille)
{
    struct {
        int parFeuille;
        QSize page;
        QPageLayout::Orientation orientation;
        std::vector<QRect> places;
    } const cas[] = {
        // A cell less 4 % each side, the page fitted and centred in it.
        {1, {730, 460}, QPageLayout::Landscape, {{128, 272, 2944, 1855}}},
        {1, {325, 460}, QPageLayout::Landscape, {{820, 96, 1560, 2208}}},
        {2, {730, 460}, QPageLayout::Portrait, {{96, 104, 2208, 1391}, {96, 1704, 2208, 1391}}},
        {4,
         {730, 460},
         QPageLayout::Landscape,
         {{64, 136, 1472, 927}, {1664, 136, 1472, 927}, {64, 1336, 1472, 927}, {1664, 1336, 1472, 927}}},
    };
    for (const auto &c : cas) {
        // The other places follow from the cell: with four pages it measures 1600 x 1200, so the
        // first place is repeated 1600 further right and 1200 further down.
        const MiseEnFeuille mise = miseEnFeuille(c.parFeuille, c.page);
        EXPECT_EQ(mise.orientation, c.orientation) << c.parFeuille;
        EXPECT_EQ(mise.places, c.places) << c.parFeuille << " " << c.page.width();
    }
    EXPECT_EQ(messageDe([] {
                  miseEnFeuille(3, {730, 460});
              }),
              QStringLiteral("On imprime 1, 2 ou 4 coloriages par feuille"));
}

TEST(Impression, exemplairesSurUneImprimantePdf)
{
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("feuilles.pdf"));
    QImage page(730, 460, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The block destroys the writer, which completes the PDF before pdfinfo opens it.
        QPdfWriter imprimante(pdf);
        imprimante.setResolution(300);
        // Two pages to a sheet and three copies give three sheets, so copies count whole sheets
        // and not single drawings.
        ASSERT_TRUE(imprimerPages(imprimante, page, 2, 3));
    }
    const QString sortie = dossier.filePath(QStringLiteral("info.txt"));
    ASSERT_EQ(executer(QStringLiteral("pdfinfo '%1' > '%2'").arg(pdf, sortie)), 0);
    QFile fichier(sortie);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QString info = QString::fromUtf8(fichier.readAll());
    // The newline in the pattern keeps 30 or more pages from passing as 3.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n")))) << info.toStdString();
}

// Spaces around the name and dots in front go, slashes and backslashes become dashes, and a
// picture's extension gives way to .vlx. "../Chat" thus loses its dots, keeps a dash for the
// slash, and cannot leave the folder. An extension already typed as .VLX keeps its capitals.
TEST(Enregistrer, nomDuDessin)
{
    const QString d = QStringLiteral("/home/lea/Images/ZINNABEL/");
    struct {
        const char *tape;
        const char *fichier;
    } const cas[] = {
        {"Chat", "Chat.vlx"},     {"  Le chat de Léa  ", "Le chat de Léa.vlx"},
        {"chat.VLX", "chat.VLX"}, {"../Chat", "-Chat.vlx"},
        {"a/b\\c", "a-b-c.vlx"},  {"Photo de Léa.jpg", "Photo de Léa.vlx"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(fichierDuDessin(d, QString::fromUtf8(c.tape)), d + QString::fromUtf8(c.fichier)) << c.tape;
    // Once spaces and dots are removed nothing is left, which is refused rather than saved as a
    // bare ".vlx".
    EXPECT_EQ(messageDe([&] { fichierDuDessin(d, QStringLiteral(" .. ")); }),
              QStringLiteral("Donnez un nom au dessin"));
}

// On a class shelf the message names the children the page reaches.
TEST(Enregistrer, messageNamesTheChildren)
{
    const QString f = QStringLiteral("/srv/classe/dessins/ecole.vlx");
    const QString debut = QStringLiteral("Le coloriage est enregistré dans ") + f;
    EXPECT_EQ(messageEnregistre(f, {}), debut);
    EXPECT_EQ(messageEnregistre(f, {QStringLiteral("Léa")}), debut + QStringLiteral(" pour Léa"));
    // Commas separate the names except before the last, which takes "et"; an empty list adds no
    // "pour" at all.
    EXPECT_EQ(messageEnregistre(f, {QStringLiteral("Léa"), QStringLiteral("Tom"), QStringLiteral("Inès")}),
              debut + QStringLiteral(" pour Léa, Tom et Inès"));
}

} // namespace
