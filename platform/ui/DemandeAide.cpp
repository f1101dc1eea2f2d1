/*
 * Opens help pages with the desktop's handler for local files. A window carries its help file as a
 * dynamic property, and a request walks up the parents from the active or given window until it
 * finds one. Dialogs get the same request from F1 and, where possible, from a Help button.
 */
#include "platform/ui/DemandeAide.h"

#include "platform/textes/Textes.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>
#include <QVariant>
#include <QWidget>

namespace {
const char *const ProprieteAide = "zinnaFichierAide";

// The help file of `fenetre` or of the nearest window above it: Qt's file,
// print and colour dialogs name none and belong to the window that opened
// them. The application's file when none names one.
QString fichierServant(const QWidget *fenetre)
{
    for (const QWidget *w = fenetre; w; w = w->parentWidget()) {
        // A widget without the property gives an invalid QVariant, hence an empty string, and the
        // search goes on to its parent.
        const QString propre = w->property(ProprieteAide).toString();
        if (!propre.isEmpty())
            return propre;
    }
    return fichierAideApplication();
}

void ouvrirPage(const QString &fichier, CommandeAide commande, RubriqueAide rubrique)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(pageAide(dossierAide(), fichier, commande, rubrique)));
}

} // namespace

void fixerFichierAide(QWidget *fenetre, const QString &fichierAide)
{
    fenetre->setProperty(ProprieteAide, fichierAide);
}

void demanderAide(CommandeAide commande, RubriqueAide rubrique)
{
    // With no active window the pointer is null, the search ends at once and the application's
    // file is used.
    ouvrirPage(fichierServant(QApplication::activeWindow()), commande, rubrique);
}

void demanderAideDepuis(const QWidget *depuis, CommandeAide commande, RubriqueAide rubrique)
{
    ouvrirPage(fichierServant(depuis), commande, rubrique);
}

void ajouterBoutonAide(QFileDialog &dialogue, RubriqueAide rubrique)
{
    // Set before the search for a button box, so F1 works even when the dialog has none and the
    // function returns early.
    ajouterToucheAide(dialogue, rubrique);
    auto *boutons = dialogue.findChild<QDialogButtonBox *>();
    if (!boutons)
        return;
    QPushButton *aide = boutons->addButton(QDialogButtonBox::Help);
    aide->setText(Textes::BoutonAide);
    // The dialog is the connection's context, so the captured reference is not used after the
    // dialog is destroyed.
    QObject::connect(boutons, &QDialogButtonBox::helpRequested, &dialogue,
                     [&dialogue, rubrique] { demanderAideDepuis(&dialogue, CommandeAide::Contexte, rubrique); });
}

void ajouterToucheAide(QDialog &dialogue, RubriqueAide rubrique)
{
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), &dialogue);
    // F1 works whichever control of the dialog has the focus.
    f1->setContext(Qt::WindowShortcut);
    QObject::connect(f1, &QShortcut::activated, &dialogue,
                     [&dialogue, rubrique] { demanderAideDepuis(&dialogue, CommandeAide::Contexte, rubrique); });
}
