/*
 * Shows modal boxes and hands each answer back as a plain value. Opening and saving a file each
 * set up a QFileDialog, then share one path that adds the filters and the help button, runs the
 * dialog and reads the result. The caller's filter index goes in as the filter shown first and
 * comes back as the one chosen; a cancelled dialog leaves it untouched.
 */
#include "sheet/forms/Dialogues.h"

#include "platform/Textes.h"
#include "platform/ui/Boites.h"
#include "platform/ui/DemandeAide.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

// Qt's own file dialog has no help button: one is added to its button box,
// asking for the help topic of the command.
void ajouterAide(QFileDialog &dialogue, int contexte)
{
    auto *boutons = dialogue.findChild<QDialogButtonBox *>();
    if (!boutons)
        return;
    QPushButton *aide = boutons->addButton(QDialogButtonBox::Help);
    aide->setText(Textes::BoutonAide);
    QObject::connect(boutons, &QDialogButtonBox::helpRequested, &dialogue,
                     [contexte] { demanderAide(CommandeAide::Contexte, contexte); });
}

std::optional<QString> montrer(QFileDialog &dialogue, const QStringList &filtres, int &filtre, int contexte)
{
    // The help button needs Qt's own widgets: a native dialog has no button box to add it to.
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setNameFilters(filtres);
    // An index outside the list gives an empty name here, not a failure.
    dialogue.selectNameFilter(filtres.value(filtre));
    ajouterAide(dialogue, contexte);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return std::nullopt;
    // indexOf gives -1 for a filter that is not in the list; the caller then gets 0, the first
    // one.
    filtre = std::max(0, int(filtres.indexOf(dialogue.selectedNameFilter())));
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
    return montrer(dialogue, Textes::FiltresEnregistrement, filtre, 15);
}

std::optional<QString> Dialogues::ouvrir(const QString &dossier, int &filtre)
{
    QFileDialog dialogue(parent_);
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    // With AnyFile a typed name is accepted even when no such file exists, so the caller must be
    // ready for that.
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setDirectory(dossier);
    return montrer(dialogue, Textes::FiltresOuverture, filtre, 14);
}

bool Dialogues::choisirImprimante(QPrinter &imprimante)
{
    QPrintDialog dialogue(&imprimante, parent_);
    return dialogue.exec() == QDialog::Accepted;
}
