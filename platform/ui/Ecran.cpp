#include "platform/ui/Ecran.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

bool surWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Events for a while: until `fini` holds, or the time is out.
template <typename Condition>
void traiterEvenements(int duree, Condition fini)
{
    const QDeadlineTimer limite(duree);
    while (!fini() && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

// The size a maximised borderless window gets from the compositor, or the
// screen's when it gives none in time. The window first asks for a size no
// compositor gives a maximised window; once shown maximised it may first
// take the whole screen before the compositor's own size, less its panel,
// arrives: what it has after a short while is taken.
QSizeF tailleMaximisee()
{
    constexpr int AttenteMax = 3000;    // ms
    constexpr int AttenteReglage = 300; // ms
    constexpr QSize TailleDeDepart{64, 48};
    QWindow fenetre;
    fenetre.setFlags(Qt::Window | Qt::FramelessWindowHint);
    fenetre.resize(TailleDeDepart);
    fenetre.showMaximized();
    const auto donnee = [&] {
        return fenetre.isExposed() && (fenetre.windowStates() & Qt::WindowMaximized)
               && fenetre.size() != TailleDeDepart;
    };
    traiterEvenements(AttenteMax, donnee);
    if (!donnee())
        return fenetre.screen()->geometry().size();
    traiterEvenements(AttenteReglage, [] { return false; });
    return fenetre.size();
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
