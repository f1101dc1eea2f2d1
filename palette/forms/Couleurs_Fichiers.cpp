// The colour editor's palette files and transformations: the palette list,
// "O&uvrir...", "&Enregister..." and the "Modifier" list.
#include "globales/Globales.h"
#include "palette/FichierPalette.h"
#include "palette/ListePalettes.h"
#include "palette/Transformations.h"
#include "palette/forms/Couleurs.h"
#include "platform/systeme/Fichiers.h"
#include "platform/textes/Textes.h"
#include "platform/ui/Boites.h"
#include "platform/ui/DemandeAide.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The open or save dialog of palette files; the chosen full name, or nothing
// when the user cancels. The save dialog asks before replacing a file.
QString choisirFichierPalette(QWidget *parent, QFileDialog::AcceptMode mode, const QString &dossier, const QString &nom)
{
    QFileDialog dialogue(parent, QString(), dossier, Textes::FiltrePalette);
    dialogue.setAcceptMode(mode);
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setOption(QFileDialog::HideNameFilterDetails);
    if (!nom.isEmpty())
        dialogue.selectFile(nom);
    ajouterBoutonAide(dialogue, mode == QFileDialog::AcceptOpen ? RubriqueAide::Ouvrir : RubriqueAide::Enregistrer);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return {};
    return dialogue.selectedFiles().constFirst();
}

} // namespace

void TForm6::remplirListePalettes(int selection)
{
    ComboBox1->clear();
    ComboBox1->addItems(FileListBox1.entrees());
    ComboBox1->setCurrentIndex(selection);
}

QString TForm6::paletteChoisie() const { return FileListBox1.dossier() + u'/' + ComboBox1->currentText(); }

void TForm6::ComboBox1Change() { ChargerPalette(paletteChoisie()); }

// The list shows the file's folder afterwards, or the file alone when it does
// not match the pattern.
void TForm6::Button1Click()
{
    const QString nom = choisirFichierPalette(this, QFileDialog::AcceptOpen, FileListBox1.dossier(), QString());
    if (nom.isEmpty())
        return;
    const QString fichier = pointerVersFichier(FileListBox1, nom);
    const int exact = int(FileListBox1.entrees().indexOf(QFileInfo(fichier).fileName()));
    if (exact >= 0)
        FileListBox1.selectionner(exact);
    remplirListePalettes(exact);
    ChargerPalette(fichier);
}

// The name is saved with the extension ".Pal"; when that changes the name, or
// it matches an existing file but for letter case, that file is not replaced
// without asking either.
void TForm6::EnregistrerPalette()
{
    const QString choisi =
        choisirFichierPalette(this, QFileDialog::AcceptSave, QDir::currentPath(), ComboBox1->currentText());
    if (choisi.isEmpty())
        return;
    const std::optional<QString> nom = fichierAEcrire(choisi, nomAvecExtensionPal(choisi), [](const QString &existant) {
        return questionOuiNon(Textes::QuestionRemplacer.arg(existant));
    });
    if (nom)
        EcrireFichierPalette(*nom, PaletteEdition);
}

void TForm6::ComboBox2Change(int entree)
{
    if (entree == OrdreDeLaPalette)
        ChargerPalette(paletteChoisie());
    else
        appliquerTransformation(entree, PaletteEdition, PaletteTravail, GenerateurHasard);
    DessinerGrille();
    ReglageAuto = true;
    reglerReglettes(PaletteEdition[CaseChoisie]);
    ReglageAuto = false;
}
