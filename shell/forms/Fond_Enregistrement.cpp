// Saving and printing the sheet.
#include "globales/Globales.h"
#include "platform/Erreur.h"
#include "platform/Fichiers.h"
#include "platform/Textes.h"
#include "platform/ui/VueImage.h"
#include "sheet/Enregistrement.h"
#include "shell/forms/Dialogues.h"
#include "shell/forms/Fond.h"

#include <QPrinter>

void TForm1::ecritureSilencieuse() { enregistrerFeuille(feuille->image(), FichierCourant()); }

void TForm1::EnregistrerSous()
{
    int filtre = filtreEnregistrement;
    const std::optional<QString> choisi = dialogues->enregistrer(FichierCourant(), filtre);
    if (!choisi)
        return;
    filtreEnregistrement = filtre;
    const std::optional<QString> nom = nomAEcrire(*choisi, nomAvecExtension(*choisi, extensionDuFiltre(filtre)));
    if (!nom)
        return;
    const QString precedent = FichierCourant();
    const int selection = FileListBox1.selection();
    enregistrerFeuille(feuille->image(), *nom);
    FileListBox1.relire();
    // The picture's entry is found again by name, so that a later silent
    // write can only go to the file the title names.
    if (!FileListBox1.selectionnerFichier(*nom) && !FileListBox1.selectionnerFichier(precedent))
        FileListBox1.selectionner(selection);
    AfficherTitre(partieNom(FichierCourant()));
}

std::optional<QString> TForm1::nomAEcrire(const QString &choisi, const QString &nom)
{
    return fichierAEcrire(choisi, nom, [this](const QString &existant) { return dialogues->questionRemplacer(existant); });
}

void TForm1::enregistrerImage()
{
    EnregistrerSous();
    ImageModifiee = false;
}

void TForm1::imprimerImage()
{
    QPrinter imprimante(QPrinter::HighResolution);
    if (!dialogues->choisirImprimante(imprimante))
        return;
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
}
