#include "platform/ui/DemandeAide.h"

#include <QApplication>
#include <QDesktopServices>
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

void demanderAide(CommandeAide commande, int donnee)
{
    QString fichier = fichierAideApplication();
    if (const QWidget *active = QApplication::activeWindow()) {
        const QString propre = active->property(ProprieteAide).toString();
        if (!propre.isEmpty())
            fichier = propre;
    }
    const QString dossier = QCoreApplication::applicationDirPath() + QStringLiteral("/Aide");
    QDesktopServices::openUrl(QUrl::fromLocalFile(pageAide(dossier, fichier, commande, donnee)));
}
