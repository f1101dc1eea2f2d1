// Saving and printing the sheet.
#include "globales/Globales.h"
#include "platform/systeme/Fichiers.h"
#include "platform/textes/Textes.h"
#include "platform/ui/VueImage.h"
#include "platform/valeurs/Erreur.h"
#include "reglages/Reglages.h"
#include "sheet/Conversion_Fichiers.h"
#include "sheet/Enregistrement.h"
#include "sheet/ImageCourante.h"
#include "shell/forms/Dialogues.h"
#include "shell/forms/Fond.h"

#include <QCoreApplication>
#include <QPrinter>

// A drawing that someone else wrote since it was loaded (another seat on a
// shared drawing) is never written over: the child's colouring goes beside
// it under a free name. One that cannot be written where it is goes into the
// user's drawings folder. The list follows the file written.
void TForm1::ecritureSilencieuse()
{
    const QString fichier = FichierCourant();
    const QString ecrit = ecrireDessin(feuille->image(), travail.ecritParUnAutre(fichier) ? nomLibre(fichier) : fichier,
                                       Dossiers.dessins);
    travail.ecrit(ecrit);
    if (ecrit == FichierCourant())
        return;
    selectionnerFichier(FileListBox1, ecrit);
    AfficherTitre(partieNom(FichierCourant()));
}

void TForm1::ecrireFeuille(const QString &nom)
{
    if (estImageVlx(nom) && feuille->image().format().bitsParPixel != 24) {
        feuille->image() = formeVlx(feuille->image());
        copie->image() = formeVlx(copie->image());
        feuille->imageRemplacee();
    }
    ecrireImage(feuille->image(), nom);
}

TForm1::Sauvegarde TForm1::EnregistrerSous() { return enregistrerFeuille(nomForce); }

TForm1::Sauvegarde TForm1::enregistrerFeuille(QString (*nommer)(const QString &, int))
{
    int filtre = filtreEnregistrement;
    const std::optional<QString> choisi = dialogues->enregistrer(FichierCourant(), filtre);
    if (!choisi)
        return Sauvegarde::Annulee;
    filtreEnregistrement = filtre;
    const std::optional<QString> nom = nomAEcrire(*choisi, nommer(*choisi, filtre));
    if (!nom)
        return Sauvegarde::Refusee;
    const QString precedent = FichierCourant();
    ecrireFeuille(*nom);
    FileListBox1.relire();
    // The picture's entry is found again by name, so that a later silent
    // write can only go to the file the title names. When neither file is
    // listed (the picture's own was removed meanwhile) nothing is selected:
    // leaving then asks rather than writes.
    if (FileListBox1.selectionnerFichier(*nom))
        travail.ecrit(*nom);
    else
        FileListBox1.selectionnerFichier(precedent);
    AfficherTitre(partieNom(FichierCourant()));
    return Sauvegarde::Ecrite;
}

std::optional<QString> TForm1::nomAEcrire(const QString &choisi, const QString &nom)
{
    return fichierAEcrire(choisi, nom,
                          [this](const QString &existant) { return dialogues->questionRemplacer(existant); });
}

// Only a written file deals with the changes: after a cancelled dialog or a
// refused replacement the picture is still changed, so that leaving it still
// writes a drawing back or asks.
void TForm1::enregistrerImage()
{
    if (EnregistrerSous() != Sauvegarde::Ecrite)
        return;
    changementsTraites();
}

// An adult may forbid printing, space the prints of one run and cap the
// copies; a refused print says why instead of opening the dialog.
void TForm1::imprimerImage()
{
    const ReglesImpression regles = lireReglesImpression();
    // The account's state folder, not a child's: the delay holds for every
    // child of the account, across runs.
    const QString etat = emplacements(QCoreApplication::applicationDirPath()).etat;
    const std::optional<QDateTime> derniere = derniereImpression(etat, QDateTime::currentDateTimeUtc());
    const std::optional<qint64> depuis =
        derniere ? std::optional(derniere->msecsTo(QDateTime::currentDateTimeUtc())) : std::nullopt;
    if (const std::optional<QString> refus = refusImpression(regles, depuis)) {
        dialogues->information(*refus);
        return;
    }
    QPrinter imprimante(QPrinter::HighResolution);
    dialogues->copiesMax = regles.copiesMax;
    if (!dialogues->choisirImprimante(imprimante))
        return;
    imprimante.setCopyCount(copiesPermises(imprimante.copyCount(), regles.copiesMax));
    imprimante.setPageOrientation(QPageLayout::Landscape);
    // 300 dots per inch puts the picture on the page at 10 2/3 by 8 inches.
    // A file has no resolution of its own, and a print queue gets a PDF laid
    // out at Qt's own 1200 dots per inch whenever the printer lists that
    // resolution among others, whatever the queue is set to print at: the
    // picture would then cover a sixteenth of the page.
    imprimante.setResolution(300);
    imprimante.setFullPage(false);
    if (!imprimerFeuille(imprimante, feuille->image()))
        throw Erreur(Textes::ImpressionImpossible.arg(imprimante.printerName()));
    noterImpression(etat, QDateTime::currentDateTimeUtc());
}
