/*
 * Event delivery and guarded start-up steps share one path: notify wraps Qt's own delivery in
 * executerProtege, which turns an escaping error into a message box. The translations are loaded
 * from the constructor's body, once the QApplication base exists to own the translator.
 */
#include "platform/ui/ApplicationZinna.h"

#include "platform/ui/Boites.h"
#include "platform/valeurs/Erreur.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <QWidget>

ApplicationZinna::ApplicationZinna(int &argc, char **argv) : QApplication(argc, argv) { chargerTraductionsQt(*this); }

void chargerTraductionsQt(QCoreApplication &application)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto *traduction = new QTranslator(&application);
    // Looks for qtbase_fr in Qt's own translations folder; when it is not found nothing is
    // installed and Qt's texts stay untranslated.
    if (traduction->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traduction);
}

bool ApplicationZinna::notify(QObject *destinataire, QEvent *evenement)
{
    // Stays false when the handler throws, so Qt is told the event was not handled.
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
        // Exceptions of other types are not caught here and go on to the caller.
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
    // The prefix also covers variants such as "wayland-egl".
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        fenetre.showMaximized();
    else
        fenetre.showFullScreen();
}
