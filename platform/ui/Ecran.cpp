#include "platform/ui/Ecran.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <cmath>

namespace {

bool surWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// The size a maximised borderless window gets from the compositor, or the
// screen's when it gives none in time.
QSizeF tailleMaximisee()
{
    constexpr int AttenteMax = 3000; // ms
    QWindow fenetre;
    fenetre.setFlags(Qt::Window | Qt::FramelessWindowHint);
    fenetre.showMaximized();
    const QDeadlineTimer limite(AttenteMax);
    while (!fenetre.isExposed() && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return fenetre.isExposed() ? QSizeF(fenetre.size()) : QSizeF(fenetre.screen()->geometry().size());
}

} // namespace

QSizeF mesurerEcran(int argc, char **argv)
{
    // Qt takes the options meant for it out of the arguments it is given:
    // the application made next must see them too.
    std::vector<char *> copie(argv, argv + argc);
    copie.push_back(nullptr);
    int nombre = argc;
    const QGuiApplication sonde(nombre, copie.data());
    if (surWayland())
        return tailleMaximisee();
    return QGuiApplication::primaryScreen()->geometry().size();
}

QByteArray facteurQt(const QByteArray &choixUtilisateur, qreal echelle)
{
    bool nombre = false;
    const double choisi = choixUtilisateur.toDouble(&nombre);
    return QByteArray::number(nombre && choisi > 0 ? choisi * echelle : echelle);
}

void VariablesDeDemarrage::fixer(const char *nom, const QByteArray &valeur)
{
    anciennes_.push_back({nom, qEnvironmentVariableIsSet(nom), qgetenv(nom)});
    qputenv(nom, valeur);
}

void VariablesDeDemarrage::retablir()
{
    for (auto a = anciennes_.rbegin(); a != anciennes_.rend(); ++a) {
        if (a->presente)
            qputenv(a->nom, a->valeur);
        else
            qunsetenv(a->nom);
    }
    anciennes_.clear();
}

bool placeeParLaFenetre() { return surWayland(); }

qreal ratioEcran() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

QSize tailleEcranEnPixels()
{
    const QSizeF taille = QSizeF(QGuiApplication::primaryScreen()->geometry().size()) * ratioEcran();
    return {qRound(taille.width()), qRound(taille.height())};
}

QPoint versPixelsEcran(QPoint fenetre, qreal ratio) { return (QPointF(fenetre) * ratio).toPoint(); }

QPoint depuisPixelsEcran(QPoint ecran, qreal ratio) { return (QPointF(ecran) / ratio).toPoint(); }
