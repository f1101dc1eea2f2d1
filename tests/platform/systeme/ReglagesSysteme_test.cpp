// The adult's settings file: what a text gives, which faults make the whole
// file ignored and which drop one line, and where the file is found.
#include "platform/systeme/ReglagesSysteme.h"
#include "tests/support/DossiersXdg.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using Valeurs = QHash<QString, QString>;

// Runs settings texts through analyserReglagesSysteme, and files on disk through
// lireReglagesSysteme, then compares the values, the locked names and the error lines. A fault
// confined to one line costs that line or puts the strictest bound in its place; a fault in the
// file's structure or encoding replaces everything with the strictest bounds, locked. The reading
// tests also check which file is chosen and that its path heads the errors. This helper decodes
// UTF-8, since the names and messages hold accents.
QString q(const char *texte) { return QString::fromUtf8(texte); }

// Each row is the text of a whole file with the exact values and locks it must give, and the
// beginning of each error. Rows that expect strictes and bornes are the files ignored whole; in
// the others the sound lines still count beside a faulty one.
TEST(AnalyserReglagesSysteme, givesTheValuesOrIgnoresADamagedFile)
{
    // What a file ignored whole still gives: its strictest bounds, locked.
    const Valeurs strictes = {{q("Impression"), q("non")}, {q("CopiesMax"), q("1")}, {q("Quitter"), q("adulte")}};
    // DelaiImpression is locked although strictes gives it no value, so a file ignored whole locks
    // four names for three values.
    const QSet<QString> bornes = {q("Impression"), q("DelaiImpression"), q("CopiesMax"), q("Quitter")};
    // Expected from the complete row: blanks around names and values are trimmed, the commented
    // Quitter is absent, and Verrouiller gives locks, not a value.
    const Valeurs classe = {
        {q("Dessins"), q("/srv/classe/dessins")}, {q("Impression"), q("non")}, {q("Enfants"), q("Léa;Tom;Inès")}};
    // In the out-of-range row, CopiesMax=0 gives 1, yet CopiesMax=3 further down is taken: a
    // refused line does not make the next one a duplicate. An unreadable delay turns
    // Impression=oui into non, and locking the delay then locks Impression too. A # opens a
    // comment after a blank or right after the equals sign, so /srv/classe#2 stays whole while
    // CopiesMax=#2 is empty. The row with zero bytes states its length, 11 + 15 + 3 = 29, because
    // a plain literal would end at the first zero.
    const struct {
        const char *nom;
        QByteArray texte;
        Valeurs valeurs;
        QSet<QString> verrouillees;
        QStringList erreurs; // the start of each line, in order
    } cas[] = {
        {"vide", "", {}, {}, {}},
        {"complet, commentaires et blancs",
         "# classe de CP\n\n[ZINNABEL]\r\n  Dessins = /srv/classe/dessins  \nImpression=non\n"
         "# Quitter=adulte\nEnfants=Léa;Tom;Inès\nVerrouiller=Dessins; Impression;\n",
         classe,
         {q("Dessins"), q("Impression")},
         {}},
        {"avec la marque d'ordre UTF-8",
         "\xEF\xBB\xBF[ZINNABEL]\nImpression=non\n",
         {{q("Impression"), q("non")}},
         {},
         {}},
        {"mots en majuscules",
         "[ZINNABEL]\nImpression=Non\nQuitter=ADULTE\n",
         {{q("Impression"), q("non")}, {q("Quitter"), q("adulte")}},
         {},
         {}},
        {"voix et sons: oui ou non",
         "[ZINNABEL]\nVoix=non\nSons=bof\n",
         {{q("Voix"), q("non")}},
         {},
         {q("ligne 3 : « Sons » n'accepte pas la valeur « bof »")}},
        {"nom inconnu: la ligne seule",
         "[ZINNABEL]\nImpresion=non\nQuitter=adulte\n",
         {{q("Quitter"), q("adulte")}},
         {},
         {q("ligne 2 : « Impresion » n'est pas un réglage connu")}},
        {"valeurs hors de leur domaine",
         "[ZINNABEL]\nImpression=peut-être\nCopiesMax=0\nDelaiImpression=-5\nQuitter=jamais\nAgrandir=2\n"
         "PaletteXpos=4294967296\nDessins=\nPaletteYpos=-40\nCopiesMax=3\n",
         {{q("Impression"), q("non")},
          {q("Quitter"), q("adulte")},
          {q("PaletteYpos"), q("-40")},
          {q("CopiesMax"), q("3")}},
         {},
         {q("ligne 2 : « Impression » n'accepte pas la valeur « peut-être » : Impression=non est pris à sa place"),
          q("ligne 3 : « CopiesMax » n'accepte pas la valeur « 0 » : CopiesMax=1"),
          q("ligne 4 : « DelaiImpression » n'accepte pas la valeur « -5 » : Impression=non"),
          q("ligne 5 : « Quitter » n'accepte pas la valeur « jamais » : Quitter=adulte"),
          q("ligne 6 : « Agrandir » n'accepte pas la valeur « 2 » : la ligne est ignorée"), q("ligne 7 :"),
          q("ligne 8 :")}},
        {"un delai illisible interdit d'imprimer, verrou compris",
         "[ZINNABEL]\nImpression=oui\nDelaiImpression=cinq minutes\nVerrouiller=DelaiImpression\n",
         {{q("Impression"), q("non")}},
         {q("DelaiImpression"), q("Impression")},
         {q("ligne 3 :")}},
        {"verrouille sans valeur",
         "[ZINNABEL]\nImpression=\nCopiesMax=\nQuitter=\nAgrandir=\n"
         "Verrouiller=Impression;CopiesMax;Quitter;Agrandir\n",
         strictes,
         {q("Impression"), q("CopiesMax"), q("Quitter"), q("Agrandir")},
         {q("ligne 2 :"), q("ligne 3 :"), q("ligne 4 :"), q("ligne 5 :")}},
        {"commentaires apres les valeurs",
         "[ZINNABEL]\nImpression=non # jamais\nQuitter=adulte\t# Ctrl+Maj+Échap\nDessins=/srv/classe#2 #CP\n"
         "CopiesMax=#2\n",
         {{q("Impression"), q("non")},
          {q("Quitter"), q("adulte")},
          {q("Dessins"), q("/srv/classe#2")},
          {q("CopiesMax"), q("1")}},
         {},
         {q("ligne 5 : « CopiesMax » n'accepte pas la valeur «  » : CopiesMax=1")}},
        {"verrou d'un nom inconnu: les autres noms restent",
         "[ZINNABEL]\nImpression=non\nVerrouiller=Quitter;Impression;Imprimer;Tout\n",
         {{q("Impression"), q("non")}},
         {q("Quitter"), q("Impression")},
         {q("ligne 3 : « Imprimer » n'est pas un réglage connu : Verrouiller ignore ce nom"),
          q("ligne 3 : « Tout » n'est pas un réglage connu")}},
        {"ligne avant le groupe",
         "Impression=non\n[ZINNABEL]\nQuitter=adulte\n",
         strictes,
         bornes,
         {q("ligne 1 : « Impression=non » est en dehors du groupe [ZINNABEL] : le fichier est ignoré")}},
        {"autre groupe",
         "[ZINNABEL]\nImpression=non\n[Autre]\nQuitter=adulte\n",
         strictes,
         bornes,
         {q("ligne 3 : seul le groupe [ZINNABEL] est lu"), q("ligne 4 : « Quitter=adulte » est en dehors")}},
        {"groupe en minuscules", "[zinnabel]\nImpression=non\n", strictes, bornes, {q("ligne 1 :"), q("ligne 2 :")}},
        {"sans signe egal",
         "[ZINNABEL]\nImpression non\n",
         strictes,
         bornes,
         {q("ligne 2 : « Impression non » n'a pas la forme Nom=valeur")}},
        {"sans nom", "[ZINNABEL]\n=non\n", strictes, bornes, {q("ligne 2 : « =non » n'a pas la forme")}},
        {"nom en double",
         "[ZINNABEL]\nImpression=oui\nImpression=non\n",
         strictes,
         bornes,
         {q("ligne 3 : « Impression » est déjà donné plus haut")}},
        {"verrou en double", "[ZINNABEL]\nVerrouiller=\nVerrouiller=Quitter\n", strictes, bornes, {q("ligne 3 :")}},
        {"pas UTF-8", "[ZINNABEL]\nEnfants=L\xE9\x61\n", strictes, bornes, {q("le fichier n'est pas un texte UTF-8")}},
        {"pas du texte",
         QByteArray("[ZINNABEL]\nImpression=non\n\0\0\0", 29),
         strictes,
         bornes,
         {q("le fichier contient des caractères de contrôle")}},
        {"trop grand",
         "[ZINNABEL]\n" + QByteArray(TailleMaxReglagesSysteme, '#'),
         strictes,
         bornes,
         {q("le fichier dépasse 65536 octets")}},
    };
    for (const auto &c : cas) {
        const ReglagesSysteme r = analyserReglagesSysteme(c.texte);
        EXPECT_EQ(r.valeurs, c.valeurs) << c.nom;
        EXPECT_EQ(r.verrouillees, c.verrouillees) << c.nom;
        // Parsing a text involves no path, so the field stays empty; lireReglagesSysteme is what
        // gives it one.
        EXPECT_TRUE(r.fichier.isEmpty()) << c.nom;
        // The sizes must agree before the loop, which indexes r.erreurs up to the expected count;
        // a mismatch ends the test at this row.
        ASSERT_EQ(r.erreurs.size(), c.erreurs.size()) << c.nom << ": " << r.erreurs.join(u'|').toStdString();
        // Only the start is compared, so a row may give just "ligne 7 :" when the line number is
        // what matters.
        for (qsizetype i = 0; i < c.erreurs.size(); ++i)
            EXPECT_TRUE(r.erreurs[i].startsWith(c.erreurs[i])) << c.nom << ": " << r.erreurs[i].toStdString();
    }
}

// The file the package ships changes nothing as it stands, and each value
// it shows in a comment is one the program takes.
TEST(AnalyserReglagesSysteme, theShippedFileChangesNothingAndItsExamplesAreValid)
{
    // The macro is a string literal joined to the rest at compile time, so the file read is the
    // one in the source tree.
    QFile livre(QStringLiteral(ZINNA_SOURCE_DIR "/resources/installation/zinnabel.conf"));
    ASSERT_TRUE(livre.open(QIODevice::ReadOnly));
    const QByteArray texte = livre.readAll();
    const ReglagesSysteme tel = analyserReglagesSysteme(texte);
    EXPECT_TRUE(tel.valeurs.isEmpty());
    EXPECT_TRUE(tel.verrouillees.isEmpty());
    EXPECT_EQ(tel.erreurs, QStringList());

    QByteArray decommente;
    int exemples = 0;
    for (const QByteArray &ligne : texte.split('\n')) {
        // An example is a line such as #Name=value with no space anywhere; a comment in prose that
        // happens to hold an equals sign has spaces and stays a comment.
        const bool exemple = ligne.startsWith('#') && ligne.contains('=') && !ligne.contains(' ');
        exemples += exemple;
        // Dropping the first character removes the #. Splitting leaves a last piece after the
        // final newline, which only adds a blank line, and blank lines are skipped.
        decommente += (exemple ? ligne.mid(1) : ligne) + '\n';
    }
    const ReglagesSysteme r = analyserReglagesSysteme(decommente);
    EXPECT_EQ(r.erreurs, QStringList());
    // Verrouiller is counted among the examples but fills verrouillees instead of valeurs, hence
    // the + 1. An example that was dropped would break the equality.
    EXPECT_EQ(r.valeurs.size() + 1, exemples) << "every example but Verrouiller is a value";
    EXPECT_FALSE(r.verrouillees.isEmpty());
}

// The first folder of XDG_CONFIG_DIRS that holds the file gives it; a
// relative folder is skipped; the file's errors name it.
TEST(LireReglagesSysteme, takesTheFirstFileAlongTheFolders)
{
    DossiersXdg xdg;
    ASSERT_TRUE(xdg.valide());
    EXPECT_EQ(lireReglagesSysteme().fichier, QString()) << "no file";

    const QString premier = xdg.chemin(q("premier")), second = xdg.chemin(q("second"));
    // Stores the text's bytes without the ending zero, since control characters get a file
    // ignored.
    const auto ecrire = [](const QString &dossier, const char *texte) {
        ecrireOctets(dossier + q("/zinnabel/zinnabel.conf"), std::vector<uint8_t>(texte, texte + std::strlen(texte)));
    };
    // premier has no file yet, so the search must pass over it and reach second.
    ecrire(second, "[ZINNABEL]\nImpression=non\n");
    // This file is valid and sets another name, so using the relative folder would show up as
    // Quitter in the values.
    ecrire(QDir::currentPath() + q("/relatif"), "[ZINNABEL]\nQuitter=adulte\n");
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(q("relatif:") + premier + u':' + second));
    ReglagesSysteme r = lireReglagesSysteme();
    EXPECT_EQ(r.fichier, second + q("/zinnabel/zinnabel.conf"));
    EXPECT_EQ(r.valeurs, (Valeurs{{q("Impression"), q("non")}}));
    // The relative folder lies under the current directory, not under a path given by xdg, so the
    // test removes it itself.
    QDir(QDir::currentPath() + q("/relatif")).removeRecursively();

    // The first file found decides even when it is damaged: the search does not go on to the sound
    // file in second.
    ecrire(premier, "Quitter=adulte\n");
    r = lireReglagesSysteme();
    EXPECT_EQ(r.fichier, premier + q("/zinnabel/zinnabel.conf"));
    // premier never mentions Impression, so this value comes from the strictest bounds. second
    // holds the same value, which is why the path is checked as well.
    EXPECT_EQ(r.valeurs.value(q("Impression")), q("non"));
    // The reader puts the path before the parser's message and adds the bounds applied after it.
    EXPECT_EQ(r.erreurs, QStringList{r.fichier
                                     + q(" : ligne 1 : « Quitter=adulte » est en dehors du groupe "
                                         "[ZINNABEL] : le fichier est ignoré ; par prudence, "
                                         "Impression=non, CopiesMax=1 et Quitter=adulte")});
}

// A file larger than any written by hand is refused from its size alone; a
// folder in its place is no file; each keeps the strictest bounds, as a file
// the account may not read does.
TEST(LireReglagesSysteme, refusesWhatIsNoSmallFile)
{
    DossiersXdg xdg;
    ASSERT_TRUE(xdg.valide());
    QFile grand(xdg.fichierSysteme());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(grand).absolutePath()));
    ASSERT_TRUE(grand.open(QIODevice::WriteOnly));
    // The cast comes before the shift because 2^40 does not fit in a 32-bit int.
    ASSERT_TRUE(grand.resize(qint64(1) << 40)); // sparse: reading it all would not end
    grand.close();
    ReglagesSysteme r = lireReglagesSysteme();
    // Fatal on purpose, as the next check reads the first error.
    ASSERT_EQ(r.erreurs.size(), 1);
    EXPECT_TRUE(r.erreurs[0].contains(q("le fichier dépasse 65536 octets : il est ignoré ; par prudence")))
        << r.erreurs[0].toStdString();

    // The file must go before a folder can be made under the same path.
    ASSERT_TRUE(QFile::remove(xdg.fichierSysteme()));
    ASSERT_TRUE(QDir().mkpath(xdg.fichierSysteme()));
    r = lireReglagesSysteme();
    EXPECT_EQ(r.erreurs, QStringList{xdg.fichierSysteme()
                                     + q(" : le fichier ne peut pas être lu : il est ignoré ; "
                                         "par prudence, Impression=non, CopiesMax=1 et "
                                         "Quitter=adulte")});
    EXPECT_EQ(r.valeurs.value(q("Quitter")), q("adulte"));
    EXPECT_TRUE(r.verrouillees.contains(q("Impression")));
    // The path must be free again for the ordinary file written next.
    ASSERT_TRUE(QDir().rmdir(xdg.fichierSysteme()));

    // A file this account may not read: the same strict bounds, locked.
    ecrireOctets(xdg.fichierSysteme(), {'[', ']'});
    ASSERT_TRUE(QFile::setPermissions(xdg.fichierSysteme(), QFileDevice::WriteOwner));
    // Root can open the file whatever its mode, so this last case proves nothing there; the checks
    // above have already run.
    if (QFile(xdg.fichierSysteme()).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "run as root: every file can be read";
    r = lireReglagesSysteme();
    EXPECT_EQ(r.valeurs.value(q("CopiesMax")), q("1"));
    // The four are Impression, DelaiImpression, CopiesMax and Quitter, the same set as a damaged
    // text locks.
    EXPECT_EQ(r.verrouillees.size(), 4);
}

} // namespace
