#include "platform/ui/DemandeAide.h"

#include "platform/DossiersUtilisateur.h"
#include "platform/Textes.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QUrl>
#include <QVariant>
#include <QWidget>

namespace {
const char *const ProprieteAide = "zinnaFichierAide";
}

void fixerFichierAide(QWidget *fenetre, const QString &fichierAide)
{
    fenetre->setProperty(ProprieteAide, fichierAide);
}

void demanderAide(CommandeAide commande, RubriqueAide rubrique)
{
    QString fichier = fichierAideApplication();
    if (const QWidget *active = QApplication::activeWindow()) {
        const QString propre = active->property(ProprieteAide).toString();
        if (!propre.isEmpty())
            fichier = propre;
    }
    const QString dossier = emplacements(QCoreApplication::applicationDirPath()).livres + QStringLiteral("Aide");
    QDesktopServices::openUrl(QUrl::fromLocalFile(pageAide(dossier, fichier, commande, rubrique)));
}

void ajouterBoutonAide(QFileDialog &dialogue, RubriqueAide rubrique)
{
    auto *boutons = dialogue.findChild<QDialogButtonBox *>();
    if (!boutons)
        return;
    QPushButton *aide = boutons->addButton(QDialogButtonBox::Help);
    aide->setText(Textes::BoutonAide);
    QObject::connect(boutons, &QDialogButtonBox::helpRequested, &dialogue,
                     [rubrique] { demanderAide(CommandeAide::Contexte, rubrique); });
}
