// Moving between pictures: previous, next, the open command, and the leaving
// rule that keeps the child's work before a picture is left.
#include "globales/Globales.h"
#include "platform/Erreur.h"
#include "platform/Textes.h"
#include "platform/bmp/EcritureBitmap.h"
#include "platform/ui/VueImage.h"
#include "sheet/Conversion_Fichiers.h"
#include "sheet/ImageCourante.h"
#include "shell/forms/Dialogues.h"
#include "shell/forms/Fond.h"

void TForm1::chargerImageAffichee()
{
    chargerImageCourante(FileListBox1, feuille->image(), copie->image());
    feuille->imageRemplacee();
    AfficherTitre(partieNom(FichierCourant()));
    CentrerFeuille();
}

void TForm1::ImagePrecedente()
{
    QuitterImage(FormeDepart::Navigation);
    if (FileListBox1.selection() <= 0)
        return;
    FileListBox1.selectionner(FileListBox1.selection() - 1);
    chargerImageAffichee();
}

void TForm1::ImageSuivante()
{
    QuitterImage(FormeDepart::Navigation);
    if (FileListBox1.selection() + 1 >= FileListBox1.entrees().size())
        return;
    FileListBox1.selectionner(FileListBox1.selection() + 1);
    chargerImageAffichee();
}

// The open command leaves the picture shown without the leaving rule: its
// changes are dropped, a .vlx drawing is not written back.
void TForm1::ouvrirImage()
{
    int filtre = filtreOuverture;
    if (const std::optional<QString> nom = dialogues->ouvrir(FileListBox1.dossier(), filtre)) {
        filtreOuverture = filtre;
        if (!selectionnerFichier(FileListBox1, *nom))
            throw Erreur(Textes::NomFichierIncorrectTiret.arg(*nom));
        std::optional<Bitmap> image = ConvertirFichier(FichierCourant());
        feuille->image() = image ? std::move(*image) : Bitmap();
        feuille->imageRemplacee();
        std::optional<Bitmap> seconde = ConvertirFichier(FichierCourant());
        copie->image() = seconde ? std::move(*seconde) : Bitmap();
        AfficherTitre(partieNom(FichierCourant()));
        ImageModifiee = false;
    }
    CentrerFeuille();
}

void TForm1::QuitterImage(FormeDepart forme)
{
    const bool vlx = estImageVlx(FichierCourant());
    if (forme == FormeDepart::Navigation) {
        if (!ImageModifiee)
            return;
        if (vlx)
            ecritureSilencieuse();
        else if (dialogues->questionSauvegarde())
            EnregistrerSous();
        ImageModifiee = false;
        return;
    }
    if (vlx) {
        ecritureSilencieuse();
        return;
    }
    if (!ImageModifiee)
        return;
    if (dialogues->questionSauvegarde()) {
        int filtre = filtreEnregistrement;
        if (const std::optional<QString> choisi = dialogues->enregistrer(FichierCourant(), filtre)) {
            filtreEnregistrement = filtre;
            if (const std::optional<QString> nom = nomAEcrire(*choisi, *choisi))
                ecrireBitmap(feuille->image(), *nom);
        }
    }
    ImageModifiee = false;
}
