// Moving between pictures: previous, next, the open command, and the leaving
// rule that keeps the child's work before a picture is left.
#include "globales/Globales.h"
#include "platform/textes/Textes.h"
#include "platform/ui/VueImage.h"
#include "platform/valeurs/Erreur.h"
#include "sheet/Enregistrement.h"
#include "sheet/ImageCourante.h"
#include "shell/forms/Dialogues.h"
#include "shell/forms/Fond.h"

#include <QDir>

void TForm1::chargerImageAffichee()
{
    prendreChargement(
        chargerImageCourante(FileListBox1, travail.magasin(), Dossiers.dessins, feuille->image(), copie->image()));
    annulations.commencer(copie->image(), feuille->image());
    feuille->imageRemplacee();
    AfficherTitre(partieNom(FichierCourant()));
    CentrerFeuille();
}

void TForm1::ImagePrecedente()
{
    if (!QuitterImage(FormeDepart::Navigation))
        return;
    if (FileListBox1.selection() <= 0)
        return;
    FileListBox1.selectionner(FileListBox1.selection() - 1);
    chargerImageAffichee();
}

void TForm1::ImageSuivante()
{
    if (!QuitterImage(FormeDepart::Navigation))
        return;
    if (FileListBox1.selection() + 1 >= FileListBox1.entrees().size())
        return;
    FileListBox1.selectionner(FileListBox1.selection() + 1);
    chargerImageAffichee();
}

void TForm1::ouvrirImage()
{
    int filtre = filtreOuverture;
    if (const std::optional<QString> nom = dialogues->ouvrir(FileListBox1.dossier(), filtre)) {
        filtreOuverture = filtre;
        // The picture shown is left as next leaves it: its work is kept
        // first, and a cancelled save keeps it on the sheet.
        if (!QuitterImage(FormeDepart::Navigation))
            return;
        ouvrirFichier(*nom);
    }
    CentrerFeuille();
}

// A file that cannot be opened (none of that name, or one the loader
// refuses) leaves the picture on the sheet current: the list goes back to
// its file, so that its changes are copied and its leaving writes them there.
void TForm1::ouvrirFichier(const QString &nom)
{
    const ListeFichiers avant = FileListBox1;
    const QString dossierAvant = QDir::currentPath();
    try {
        if (!selectionnerFichier(FileListBox1, nom))
            throw Erreur(Textes::NomFichierIncorrectTiret.arg(nom));
        chargerImageAffichee();
    } catch (const Erreur &) {
        FileListBox1 = avant;
        QDir::setCurrent(dossierAvant);
        throw;
    }
}

void TForm1::prendreChargement(const Chargement &chargement)
{
    travail.charge(chargement.source);
    ImageModifiee = chargement.modifiee;
    if (chargement.copieAEffacer)
        travail.effacerCopie(*chargement.copieAEffacer);
}

// Only a changed picture is dealt with: an unchanged drawing may lie where the
// user cannot write, or be older than its file. A "Non" to the question drops
// the changes; a cancelled save keeps them, and the picture with them.
bool TForm1::QuitterImage(FormeDepart forme)
{
    if (!ImageModifiee)
        return true;
    if (estImageVlx(FichierCourant()))
        ecritureSilencieuse();
    else if (dialogues->questionSauvegarde() && !enregistrerEnPartant(forme))
        return false;
    changementsTraites();
    return true;
}

bool TForm1::enregistrerEnPartant(FormeDepart forme)
{
    const QString quittee = FichierCourant();
    const auto nommer = forme == FormeDepart::Navigation ? nomForce : nomEnQuittant;
    Sauvegarde resultat;
    do
        resultat = enregistrerFeuille(nommer);
    while (resultat == Sauvegarde::Refusee);
    if (resultat == Sauvegarde::Annulee)
        return false;
    // Previous and next step from the entry the child was leaving, wherever
    // the saved file sorts.
    if (FileListBox1.selectionnerFichier(quittee))
        AfficherTitre(partieNom(FichierCourant()));
    return true;
}
