/*
 * Checks the French name given to a colour, from the choice of the name to the sound file that
 * speaks it. One table of colours serves two tests: each colour must get its expected name, and
 * that name must be in the list prepared for the voice. Names in a row of swatches are then
 * numbered where they repeat. The last test looks up a rendered sound for every listed name, so a
 * name added to the list needs its file in the program's voice folder.
 */
#include "palette/NomsCouleurs.h"
#include "platform/codecs/texte/FichierTexte.h"
#include "platform/son/Phrases.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <set>

namespace {
struct Cas {
    const char *quoi;
    Couleur couleur;
    // The names hold accented letters in UTF-8, so they are converted with fromUtf8 before any
    // comparison.
    const char *nom;
};

// The starting colours by their place in the colour file, then colours picked
// where a distance in plain RGB names wrongly: pale tints it calls white or
// grey, deep blues it calls grey or black.
const Cas Table[] = {
    {"entry 0", Couleur::rgb(229, 57, 53), "rouge"},
    {"entry 1", Couleur::rgb(251, 140, 0), "orange"},
    {"entry 2", Couleur::rgb(253, 216, 53), "jaune"},
    {"entry 3", Couleur::rgb(67, 160, 71), "vert"},
    {"entry 4", Couleur::rgb(41, 182, 246), "bleu clair"},
    {"entry 5", Couleur::rgb(30, 58, 158), "bleu foncé"},
    {"entry 6", Couleur::rgb(142, 36, 170), "violet"},
    {"entry 7", Couleur::rgb(0, 0, 0), "noir"},
    {"entry 8", Couleur::rgb(255, 255, 255), "blanc"},
    {"entry 9", Couleur::rgb(123, 74, 33), "marron"},
    {"entry 10", Couleur::rgb(244, 143, 177), "rose"},
    {"entry 11", Couleur::rgb(255, 220, 194), "beige"},
    {"entry 12", Couleur::rgb(224, 168, 120), "orange clair"},
    {"entry 14", Couleur::rgb(189, 189, 189), "gris clair"},
    {"entry 15", Couleur::rgb(97, 97, 97), "gris foncé"},
    {"entry 29, deep red", Couleur::rgb(127, 14, 14), "rouge foncé"},
    {"entry 95, deep green", Couleur::rgb(19, 73, 18), "vert foncé"},
    {"entry 120", Couleur::rgb(51, 212, 183), "turquoise"},
    {"entry 165", Couleur::rgb(174, 121, 216), "violet clair"},
    {"entry 184", Couleur::rgb(218, 45, 159), "rose foncé"},
    {"pure red", Couleur::rgb(255, 0, 0), "rouge"},
    {"pure green", Couleur::rgb(0, 255, 0), "vert"},
    {"pure blue", Couleur::rgb(0, 0, 255), "bleu"},
    {"pure yellow", Couleur::rgb(255, 255, 0), "jaune"},
    {"navy", Couleur::rgb(0, 0, 128), "bleu foncé"},
    {"saddle brown", Couleur::rgb(139, 69, 19), "marron"},
    {"pale sky, not white", Couleur::rgb(209, 238, 250), "bleu clair"},
    {"pale green, not white", Couleur::rgb(215, 245, 214), "vert clair"},
    {"petrol blue, not grey", Couleur::rgb(14, 93, 127), "bleu foncé"},
    {"night blue, not black", Couleur::rgb(14, 28, 78), "bleu foncé"},
    {"almost black", Couleur::rgb(32, 32, 32), "noir"},
};

TEST(NomsCouleurs, eachColourOfTheTableIsNamedAsAChildSeesIt)
{
    for (const Cas &cas : Table)
        EXPECT_EQ(nomDeCouleur(cas.couleur), QString::fromUtf8(cas.nom)) << cas.quoi;
}

TEST(NomsCouleurs, eachNameIsListedOnceForTheVoice)
{
    const QStringList noms = nomsDeCouleurs();
    // A set keeps one copy of each name, so equal sizes mean the list repeats none.
    EXPECT_EQ(std::set<QString>(noms.begin(), noms.end()).size(), size_t(noms.size()));
    // A name that nomDeCouleur can give but the list lacks would have no sound rendered for it.
    for (const Cas &cas : Table)
        EXPECT_TRUE(noms.contains(QString::fromUtf8(cas.nom))) << cas.nom;
}

// A row of swatches: a name shared by two or more swatches takes each one's
// rank among them, left to right; a name alone stays bare.
struct CasRangee {
    const char *quoi;
    QList<Couleur> couleurs;
    // The expected names stand in the same order as the colours, one for each.
    QStringList noms;
};

TEST(NomsCouleurs, swatchesThatShareANameAreNumberedLeftToRight)
{
    const Couleur rouge = Couleur::rgb(255, 0, 0), vert = Couleur::rgb(0, 255, 0);
    // The two greens differ in value but share the name vert. Numbering therefore goes by name and
    // not by colour, and they become vert 1 and vert 2 even with a red between them.
    const Couleur autreVert = Couleur::rgb(67, 160, 71), bleu = Couleur::rgb(0, 0, 255);
    const CasRangee table[] = {
        {"all different",
         {rouge, vert, bleu},
         {QStringLiteral("rouge"), QStringLiteral("vert"), QStringLiteral("bleu")}},
        {"two shades of one name apart",
         {vert, rouge, autreVert},
         {QStringLiteral("vert 1"), QStringLiteral("rouge"), QStringLiteral("vert 2")}},
        {"the same colour three times",
         {bleu, bleu, rouge, bleu},
         {QStringLiteral("bleu 1"), QStringLiteral("bleu 2"), QStringLiteral("rouge"), QStringLiteral("bleu 3")}},
        {"none", {}, {}},
    };
    // The empty row must give an empty list.
    for (const CasRangee &cas : table)
        EXPECT_EQ(nomsDesPastilles(cas.couleurs), cas.noms) << cas.quoi;
}
} // namespace

namespace {
// What the build renders into the program folder: each colour name, each
// button's name and the two sounds, as WAV files whose sizes hold.
TEST(NomsCouleurs, everyPhraseIsRenderedIntoTheProgramsVoiceFolder)
{
    // Colour names, button phrases and the two sounds go through the same lookup, so one loop can
    // check them all.
    QStringList noms = nomsDeCouleurs();
    noms.append(QStringList(PhrasesBoutons.begin(), PhrasesBoutons.end()));
    noms << nomSon(Son::Remplissage) << nomSon(Son::Contour);
    const QStringList dossiers{QStringLiteral(ZINNA_PROGRAM_DIR "/") + SousDossierVoix};
    for (const QString &nom : noms) {
        const QString fichier = fichierSon(nom, dossiers);
        // An empty path means no file was found for the name. The test stops here because the
        // checks below need the file's content.
        ASSERT_FALSE(fichier.isEmpty()) << nom.toStdString();
        const QByteArray octets = lireFichierTexte(fichier);
        // A plain WAV header takes 44 bytes, so a file of that size or less would hold no sound.
        ASSERT_GT(octets.size(), 44) << nom.toStdString();
        EXPECT_TRUE(octets.startsWith("RIFF") && octets.mid(8, 4) == "WAVE") << nom.toStdString();
        // The four bytes at offset 4 give, in little-endian order, the length of all that follows
        // the first eight bytes: a file of 1044 bytes must state 1036. A file cut short while
        // being written fails here.
        const auto taille = qFromLittleEndian<quint32>(octets.constData() + 4);
        EXPECT_EQ(taille, quint32(octets.size() - 8)) << nom.toStdString();
    }
}
} // namespace
