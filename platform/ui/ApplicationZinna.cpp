#include "platform/ui/ApplicationZinna.h"

#include "platform/Erreur.h"
#include "platform/ui/Boites.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>

ApplicationZinna::ApplicationZinna(int &argc, char **argv) : QApplication(argc, argv) {}

bool ApplicationZinna::notify(QObject *destinataire, QEvent *evenement)
{
    bool traite = false;
    executerProtege([&] { traite = QApplication::notify(destinataire, evenement); });
    return traite;
}

void executerProtege(const std::function<void()> &etape)
{
    try {
        etape();
    } catch (const Erreur &e) {
        boiteErreur(e.message());
    } catch (const std::exception &e) {
        boiteErreur(QString::fromUtf8(e.what()));
    }
}

QByteArray plateformeGraphique(const QByteArray &choixUtilisateur, const QByteArray &affichageWayland,
                               const QByteArray &affichageX)
{
    if (!choixUtilisateur.isEmpty() || affichageWayland.isEmpty() || affichageX.isEmpty())
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

void montrerEnGrand(QWidget &fenetre)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        fenetre.showMaximized();
    else
        fenetre.showFullScreen();
}
