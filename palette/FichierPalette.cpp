/*
 * Reads and writes the 256 colours of a palette as text. Both directions go through a byte array,
 * so the format is handled apart from the file access: LirePalette and textePalette know the
 * layout, and the two file functions add the disk.
 */
#include "palette/FichierPalette.h"

#include "platform/codecs/texte/FichierTexte.h"
#include "platform/codecs/texte/LecteurTexte.h"
#include "platform/systeme/Chemins.h"
#include "platform/textes/Textes.h"

namespace {
// Must match the number of header lines textePalette writes, or reading would start on the wrong
// line.
constexpr int LignesEntete = 3;
const QByteArray FinDeLigne = QByteArrayLiteral("\r\n");
const QString ExtensionPal = QStringLiteral(".Pal");

// The low 8 bits in two's complement: 256 gives 0, -1 gives 255.
uint8_t octetBas(int32_t nombre) { return uint8_t(uint32_t(nombre) & 0xFFu); }

QByteArray ligneCouleur(Couleur couleur)
{
    return QByteArray::number(couleur.rouge()) + ' ' + QByteArray::number(couleur.vert()) + ' '
           + QByteArray::number(couleur.bleu()) + FinDeLigne;
}
} // namespace

void LirePalette(const QByteArray &texte, Palette256 &table)
{
    LecteurTexte lecteur(texte);
    for (int ligne = 0; ligne < LignesEntete; ++ligne)
        lecteur.sauterLigne();
    for (Couleur &couleur : table) {
        // Read in three separate statements, since C++ does not fix the order in which the
        // arguments of one call are evaluated.
        const int32_t rouge = lecteur.lireEntier();
        const int32_t vert = lecteur.lireEntier();
        const int32_t bleu = lecteur.lireEntier();
        // Moves past whatever follows the third number, so the next colour starts on its own line.
        lecteur.sauterLigne();
        couleur = Couleur::rgb(octetBas(rouge), octetBas(vert), octetBas(bleu));
    }
}

// The file's text is fetched whole before the first colour is stored, so a failure to open it
// leaves the table as it was.
void LireFichierPalette(const QString &nom, Palette256 &table) { LirePalette(lireFichierTexte(nom), table); }

QByteArray textePalette(const Palette256 &table)
{
    QByteArray texte = Textes::SignaturePalette.toLatin1() + FinDeLigne + Textes::VersionPalette.toLatin1() + FinDeLigne
                       + QByteArray::number(TaillePalette) + FinDeLigne;
    for (const Couleur couleur : table)
        texte += ligneCouleur(couleur);
    return texte;
}

// The text is complete before the file is touched.
void EcrireFichierPalette(const QString &nom, const Palette256 &table) { ecrireFichierTexte(nom, textePalette(table)); }

QString nomAvecExtensionPal(const QString &choisi) { return nomAvecExtension(choisi, ExtensionPal); }
