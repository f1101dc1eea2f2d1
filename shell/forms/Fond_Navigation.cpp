// Moving between pictures: previous, next, the open command, and the leaving
// rule that keeps the child's work before a picture is left.
#include "globales/Globales.h"
#include "platform/Erreur.h"
#include "platform/Textes.h"
#include "platform/ui/VueImage.h"
#include "sheet/Conversion_Fichiers.h"
#include "sheet/Enregistrement.h"
#include "sheet/ImageCourante.h"
#include "shell/forms/Dialogues.h"
#include "shell/forms/Fond.h"

void TForm1::chargerImageAffichee()
{
    chargerImageCourante(FileListBox1, feuille->image(), copie->image());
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
        if (!selectionnerFichier(FileListBox1, *nom))
            throw Erreur(Textes::NomFichierIncorrectTiret.arg(*nom));
        std::optional<Bitmap> image = ConvertirFichier(FichierCourant());
        feuille->image() = image ? std::move(*image) : Bitmap();
        feuille->imageRemplacee();
        std::optional<Bitmap> seconde = ConvertirFichier(FichierCourant());
        copie->image() = seconde ? std::move(*seconde) : Bitmap();
        annulations.commencer(copie->image(), feuille->image());
        AfficherTitre(partieNom(FichierCourant()));
        ImageModifiee = false;
        oublierReprise();
    }
    CentrerFeuille();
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
    ImageModifiee = false;
    oublierReprise();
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
