/*
 * Carries out the three buttons' commands and the opening of a picture. Opening replaces the
 * current picture, clears the old page and starts the making of a new one; saving and printing
 * work on the page held in coloriage_. A cancelled question ends the command with nothing changed,
 * and failures leave as exceptions for the caller to show.
 */
#include "createur/forms/Createur.h"

#include "createur/Enregistrer.h"
#include "createur/Entree.h"
#include "createur/Impression.h"
#include "createur/TextesCreateur.h"
#include "createur/VignettesCreateur.h"
#include "createur/forms/ImageAjustee.h"
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/systeme/Fichiers.h"
#include "platform/textes/Textes.h"
#include "platform/ui/Boites.h"
#include "platform/ui/CurseurOccupe.h"
#include "platform/valeurs/Bitmap.h"
#include "platform/valeurs/BitmapQt.h"
#include "platform/valeurs/Erreur.h"
#include "vignettes/forms/VueVignettes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

// Builds the filter from the list of extensions read, so a kind added to that list appears in the
// dialog without a change here.
QStringList filtres()
{
    QStringList motifs;
    for (const QString &extension : ExtensionsLues)
        motifs << QStringLiteral("*.") + extension;
    return {TextesCreateur::FiltreImages.arg(motifs.join(u' ')), TextesCreateur::FiltreTous};
}

// The small pictures of every kind the tool reads, for the session.
FabriqueVignettes &vignettes()
{
    // The application owns the object and deletes it at its end; the QPointer then turns null
    // instead of dangling.
    static QPointer<FabriqueVignettes> fabrique;
    if (!fabrique)
        fabrique = new FabriqueVignettes(QCoreApplication::instance(), {vignetteCreateurPossible, vignetteCreateur});
    return *fabrique;
}

} // namespace

void FenetreCreateur::ouvrirFichier(const QString &nom)
{
    {
        const CurseurOccupe occupe;
        // If the reading throws, nothing has been assigned yet: the previous picture, its page and
        // the buttons stay as they were.
        original_ = lireImage(nom);
    }
    nomOriginal_ = nom;
    // The old page belongs to the previous picture, so it is cleared and the buttons disabled
    // until recevoir brings the new one.
    coloriage_ = {};
    vueOriginal->montrer(original_);
    vuePage->montrer({});
    zones->clear();
    enregistrer->setEnabled(false);
    imprimer->setEnabled(false);
    // If work on the previous picture is still running, this only marks it to be done again, and
    // recevoir discards the outdated result.
    parametresChanges();
}

void FenetreCreateur::ouvrirClick()
{
    QFileDialog dialogue(this);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    // The small pictures are added to Qt's own dialog; the desktop's native one would not show
    // them.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    montrerVignettes(dialogue, vignettes());
    dialogue.setNameFilters(filtres());
    // Starts in the folder of the last picture opened, or in the home folder the first time.
    dialogue.setDirectory(nomOriginal_.isEmpty() ? QDir::homePath() : QFileInfo(nomOriginal_).path());
    if (dialogue.exec() == QDialog::Accepted && !dialogue.selectedFiles().isEmpty())
        ouvrirFichier(dialogue.selectedFiles().constFirst());
}

void FenetreCreateur::enregistrerClick()
{
    bool ok = false;
    // The suggested name drops only the last extension: "chat.noir.png" suggests "chat.noir".
    const QString nom = QInputDialog::getText(this, TextesCreateur::Titre, TextesCreateur::NomDuDessin,
                                              QLineEdit::Normal, QFileInfo(nomOriginal_).completeBaseName(), &ok);
    // `ok` tells a cancelled question from an empty name that was confirmed.
    if (!ok)
        return;
    QString fichier = fichierDuDessin(dessins_, nom);
    // A drawing of that name, whatever its letter case, is replaced only when
    // the user says so.
    const QString existant = fichierSansCasse(fichier);
    if (!existant.isEmpty()) {
        if (!questionOuiNon(TextesCreateur::Remplacer.arg(QFileInfo(existant).fileName())))
            return;
        // Writes under the existing spelling: saving "chat" over "Chat.vlx" replaces that file and
        // does not leave a second one differing only in case.
        fichier = existant;
    }
    creerDossiers(dessins_);
    ecrireBitmap(depuisImageQt(coloriage_.page), fichier);
    etat->setText(messageEnregistre(fichier, enfants_));
}

void FenetreCreateur::imprimerClick()
{
    bool ok = false;
    // The list is not editable, so the text is one of the three numbers and toInt below cannot
    // fail.
    const QString parFeuille =
        QInputDialog::getItem(this, TextesCreateur::Titre, TextesCreateur::ParFeuille,
                              {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4")}, 0, false, &ok);
    if (!ok)
        return;
    QPrinter imprimante(QPrinter::HighResolution);
    QPrintDialog dialogue(&imprimante, this);
    if (dialogue.exec() != QDialog::Accepted)
        return;
    // The copies are printed as sheets of their own, so that every printer
    // and a PDF file get them all.
    const int exemplaires = imprimante.copyCount();
    // Set back to 1 after the count is read: otherwise a printer making its own copies would turn
    // 3 requested copies into 9.
    imprimante.setCopyCount(1);
    // The program's 300 dots per inch, whatever the queue lists (see the main
    // window's printing).
    imprimante.setResolution(300);
    // Keeps the origin at the corner of the printable area, inside the printer's margins.
    imprimante.setFullPage(false);
    if (!imprimerPages(imprimante, coloriage_.page, parFeuille.toInt(), exemplaires))
        throw Erreur(Textes::ImpressionImpossible.arg(imprimante.printerName()));
}
