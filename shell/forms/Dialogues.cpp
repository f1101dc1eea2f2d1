#include "shell/forms/Dialogues.h"

#include "platform/textes/Textes.h"
#include "platform/ui/Boites.h"
#include "platform/ui/DemandeAide.h"
#include "vignettes/forms/VueVignettes.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>

namespace {

// The entry of `filtres` that the dialog names `choisi`: Qt gives back the
// name as the list shows it, without the pattern group it hides.
int entreeChoisie(const QStringList &filtres, const QString &choisi)
{
    for (int i = 0; i < filtres.size(); ++i) {
        const QString &filtre = filtres.at(i);
        if (filtre == choisi || filtre.left(filtre.lastIndexOf(u'(')).trimmed() == choisi)
            return i;
    }
    return 0;
}

std::optional<QString> montrer(QFileDialog &dialogue, const QStringList &filtres, int &filtre, RubriqueAide rubrique)
{
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    // A child opens and saves, never deletes, renames or makes a folder: in a
    // class folder the pictures around are the classmates'.
    dialogue.setOption(QFileDialog::ReadOnly);
    // The names already show their patterns: Qt's copy of them is hidden.
    dialogue.setOption(QFileDialog::HideNameFilterDetails);
    dialogue.setNameFilters(filtres);
    dialogue.selectNameFilter(filtres.value(filtre));
    ajouterBoutonAide(dialogue, rubrique);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return std::nullopt;
    filtre = entreeChoisie(filtres, dialogue.selectedNameFilter());
    return dialogue.selectedFiles().constFirst();
}

} // namespace

bool Dialogues::questionSauvegarde() { return questionOuiNon(Textes::QuestionSauvegarde); }

bool Dialogues::questionRemplacer(const QString &nom) { return questionOuiNon(Textes::QuestionRemplacer.arg(nom)); }

std::optional<QString> Dialogues::enregistrer(const QString &nom, int &filtre)
{
    QFileDialog dialogue(parent_);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    if (!nom.isEmpty())
        dialogue.selectFile(nom);
    return montrer(dialogue, Textes::FiltresEnregistrement, filtre, RubriqueAide::Enregistrer);
}

std::optional<QString> Dialogues::ouvrir(const QString &dossier, int &filtre)
{
    QFileDialog dialogue(parent_);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::AnyFile);
    montrerVignettes(dialogue);
    dialogue.setDirectory(dossier);
    return montrer(dialogue, Textes::FiltresOuverture, filtre, RubriqueAide::Ouvrir);
}

bool Dialogues::choisirImprimante(QPrinter &imprimante)
{
    QPrintDialog dialogue(&imprimante, parent_);
    ajouterToucheAide(dialogue, RubriqueAide::Impression);
    // The toolkit's dialog names its copies box "copies" and offers no bound
    // of its own.
    if (copiesMax)
        for (QSpinBox *copies : dialogue.findChildren<QSpinBox *>(QStringLiteral("copies")))
            copies->setMaximum(*copiesMax);
    return dialogue.exec() == QDialog::Accepted;
}

void Dialogues::information(const QString &texte) { boiteInformation(texte); }

bool Dialogues::quitterMalgreErreur(const QString &message)
{
    return questionErreur(message, Textes::QuitterMalgreErreur);
}
