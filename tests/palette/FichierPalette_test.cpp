/*
 * Fixes the rules for reading and writing palette text: three header lines, then one colour per
 * line as red, green and blue. Reading tests start from a table filled with a witness colour,
 * which tells an entry the reader wrote from one it left alone. Writing is compared byte for byte
 * and then read back. The last test covers the file name built from the one the user chose.
 */
#include "palette/FichierPalette.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"
#include "tests/support/Outils.h"
#include "tests/support/Palettes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {
// The reader skips three lines without checking what they say; the cases below with other headers
// still read their colours.
const QByteArray Entete = "ZINNABEL Palette File\r\n0100\r\n256\r\n";
constexpr Couleur Temoin = Couleur::rgb(1, 2, 3); // what the table held before the read

Palette256 tableTemoin()
{
    Palette256 table;
    table.fill(Temoin);
    return table;
}

std::vector<Couleur> enListe(const Palette256 &table) { return {table.begin(), table.end()}; }

QByteArray lignes(const Palette256 &table, const char *finDeLigne)
{
    QByteArray texte;
    for (const Couleur c : table)
        texte += QByteArray::number(c.rouge()) + ' ' + QByteArray::number(c.vert()) + ' ' + QByteArray::number(c.bleu())
                 + finDeLigne;
    return texte;
}

TEST(LirePalette, followsTheReadingRules)
{
    struct Cas {
        const char *nom;
        QByteArray texte;
        std::vector<Couleur> debut;
    };
    // Each number keeps its low eight bits: 300 gives 44, -1 gives 255, 999 gives 231 and -6 gives
    // 250. A colour may run over a line end, but once it has its three numbers the rest of that
    // line is dropped: after 10 20 and 30, the numbers 40 50 60 are lost and the next colour
    // starts at 1 2 3. A line after the 256th colour is ignored.
    const Cas cas[] = {
        {"fichier vide", "", {}},
        {"entete seule", Entete, {}},
        {"dix lignes", Entete + QByteArray("9 9 9\r\n").repeated(10), std::vector<Couleur>(10, Couleur::rgb(9, 9, 9))},
        {"huit bits de poids faible",
         Entete + "300 -1 256\r\n999 -6 0\r\n",
         {Couleur::rgb(44, 255, 0), Couleur::rgb(231, 250, 0)}},
        {"nombres sur deux lignes",
         Entete + "10 20\r\n30 40 50 60\r\n1 2 3\r\n",
         {Couleur::rgb(10, 20, 30), Couleur::rgb(1, 2, 3)}},
        {"tabulations et espaces", Entete + "\t 7  \t8\t\t9 \r\n", {Couleur::rgb(7, 8, 9)}},
        {"nombres et texte en trop",
         Entete + "1 2 3 4 abc\r\n5 6 7\r\n",
         {Couleur::rgb(1, 2, 3), Couleur::rgb(5, 6, 7)}},
        {"fins de ligne LF", "a\nb\n256\n1 2 3\n4 5 6\n", {Couleur::rgb(1, 2, 3), Couleur::rgb(4, 5, 6)}},
        {"fins de ligne CR", "a\rb\r256\r1 2 3\r4 5 6\r", {Couleur::rgb(1, 2, 3), Couleur::rgb(4, 5, 6)}},
        {"entete quelconque", "\r\n1 2 3\r\n16\r\n" + lignes(paletteNumerotee(), "\r\n") + "4 4 4\r\n",
         enListe(paletteNumerotee())},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        Palette256 table = tableTemoin();
        LirePalette(c.texte, table);
        // Entries past the end of the text must be black and not the witness colour, so a short or
        // empty file still sets the whole table.
        for (int i = 0; i < TaillePalette; ++i)
            ASSERT_EQ(table[i], size_t(i) < c.debut.size() ? c.debut[size_t(i)] : Noir) << "couleur " << i;
    }
}

TEST(LirePalette, aCommaStopsTheReadingAfterTheColoursAlreadyRead)
{
    Palette256 table = tableTemoin();
    try {
        LirePalette(Entete + "1 2 3\r\n10,20,30\r\n4 5 6\r\n", table);
        FAIL() << "pas d'erreur";
    } catch (const Erreur &e) {
        EXPECT_EQ(e.message(), Textes::SaisieIncorrecte);
    }
    // Colours are stored as they are read, and the error comes before the filling with black. The
    // table is therefore left half changed: entry 0 is new, the others keep the witness.
    EXPECT_EQ(table[0], Couleur::rgb(1, 2, 3));
    EXPECT_EQ(table[1], Temoin);
    EXPECT_EQ(table[2], Temoin);
}

TEST(FichierPalette, writesTheExactBytesOfTheFormat)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("Essai.Pal"));
    // The last of the four colours shows the byte order: red is the low byte, so 0x00336699 is
    // written as 153 102 51. The 252 entries not given here are written as black.
    Palette256 table{Noir, Blanc, Couleur::rgb(255, 0, 0), Couleur{0x00336699}};
    EcrireFichierPalette(nom, table);
    const QByteArray attendu =
        Entete + "0 0 0\r\n255 255 255\r\n255 0 0\r\n153 102 51\r\n" + QByteArray("0 0 0\r\n").repeated(252);
    // The raw bytes are compared so that a change of line ends would be seen.
    const std::vector<uint8_t> octets = lireOctets(nom);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(octets.data()), qsizetype(octets.size())), attendu);
}

TEST(FichierPalette, readsBackWhatItWrote)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("Essai.Pal"));
    EcrireFichierPalette(nom, paletteNumerotee());
    // Starting from the witness colour keeps an entry the reader skipped from passing as a match.
    Palette256 relue = tableTemoin();
    LireFichierPalette(nom, relue);
    EXPECT_EQ(relue, paletteNumerotee());
}

TEST(FichierPalette, aMissingFileLeavesTheTableAsItWas)
{
    QTemporaryDir dossier;
    Palette256 table = tableTemoin();
    try {
        LireFichierPalette(dossier.filePath(QStringLiteral("Absent.Pal")), table);
        FAIL() << "pas d'erreur";
    } catch (const Erreur &e) {
        EXPECT_EQ(e.message(), Textes::FichierIntrouvable);
    }
    // Unlike a bad number in the text, a missing file is reported before any entry is touched.
    EXPECT_EQ(table, tableTemoin());
}

TEST(FichierPalette, replacesTheChosenNamesExtensionWithPal)
{
    struct Cas {
        const char *choisi;
        const char *attendu;
    };
    // The last extension of the file name is the one replaced, so Bleu.clair.txt keeps its first
    // dot, and a dot in a folder's name does not count.
    const Cas cas[] = {
        {"/d/Bleu", "/d/Bleu.Pal"},
        {"/d/Bleu.txt", "/d/Bleu.Pal"},
        {"/d/Bleu.PAL", "/d/Bleu.PAL"}, // the extension already, in another letter case
        {"/d/bleu.pal", "/d/bleu.pal"},
        {"/d/Bleu.clair.txt", "/d/Bleu.clair.Pal"},
        {"/d/palettes.2/Bleu", "/d/palettes.2/Bleu.Pal"},
        {"Bleu", "Bleu.Pal"},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(nomAvecExtensionPal(QString::fromUtf8(c.choisi)), QString::fromUtf8(c.attendu));
}
} // namespace
