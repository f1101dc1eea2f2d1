/*
 * Holds the palette files delivered with the program to the exact format the writer produces. Each
 * file is read into a table and written back as text, which must equal the original bytes. The
 * starting colours are also checked for duplicates and for black and white at their fixed places.
 */
#include "palette/FichierPalette.h"
#include "platform/codecs/texte/FichierTexte.h"

#include <QDir>
#include <gtest/gtest.h>
#include <set>

namespace {
const QString Donnees = QStringLiteral(ZINNA_SOURCE_DIR "/palette/donnees/");

QStringList fichiersLivres()
{
    QStringList fichiers{Donnees + QStringLiteral("Zinnabel.col")};
    const QDir palettes(Donnees + QStringLiteral("Palettes"));
    for (const QString &nom : palettes.entryList({QStringLiteral("*.Pal")}, QDir::Files))
        fichiers << palettes.filePath(nom);
    return fichiers;
}

TEST(Donnees, everyShippedFileIsWrittenExactlyInTheFormat)
{
    const QStringList fichiers = fichiersLivres();
    // The list starts with the colour file whatever the folder holds, so without this count a
    // missing Palettes folder would go unnoticed.
    EXPECT_GE(fichiers.size(), 6) << "le fichier des couleurs et au moins cinq palettes";
    for (const QString &nom : fichiers) {
        SCOPED_TRACE(nom.toStdString());
        const QByteArray octets = lireFichierTexte(nom);
        Palette256 table;
        LirePalette(octets, table);
        // The reader accepts more than the writer produces, such as LF line ends, so reading
        // without an error would not prove the format.
        EXPECT_EQ(textePalette(table), octets);
    }
}

TEST(Donnees, theStartingColoursAreAllDifferent)
{
    Palette256 table;
    LireFichierPalette(Donnees + QStringLiteral("Zinnabel.col"), table);
    std::set<uint32_t> valeurs;
    for (const Couleur c : table)
        valeurs.insert(c.valeur);
    // A set drops repeated values, so it reaches the table's size only when no two colours are
    // equal.
    EXPECT_EQ(valeurs.size(), size_t(TaillePalette));
    EXPECT_EQ(table[7], Noir);
    EXPECT_EQ(table[8], Blanc);
}
} // namespace
