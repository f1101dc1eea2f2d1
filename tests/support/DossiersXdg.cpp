/*
 * Saves five XDG variables, points them into the temporary folder, and puts them back on
 * destruction. The environment belongs to the whole process, so objects that overlap must end in
 * reverse order.
 */
#include "tests/support/DossiersXdg.h"

#include <QFile>

namespace {

std::optional<QByteArray> valeur(const char *variable)
{
    // Unset and set-but-empty are kept apart, so that each comes back as it was.
    return qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt;
}

void remettre(const char *variable, const std::optional<QByteArray> &ancienne)
{
    if (ancienne)
        qputenv(variable, *ancienne);
    else
        qunsetenv(variable);
}

} // namespace

DossiersXdg::DossiersXdg()
    : config_(valeur("XDG_CONFIG_HOME")), donnees_(valeur("XDG_DATA_HOME")), cache_(valeur("XDG_CACHE_HOME")),
      systeme_(valeur("XDG_CONFIG_DIRS")), etat_(valeur("XDG_STATE_HOME"))
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(chemin(QStringLiteral("donnees"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache()));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(chemin(QStringLiteral("systeme"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(etat()));
}

DossiersXdg::~DossiersXdg()
{
    // This body runs before temp_ is destroyed, so the variables no longer name the folder when it
    // is removed.
    remettre("XDG_CONFIG_HOME", config_);
    remettre("XDG_DATA_HOME", donnees_);
    remettre("XDG_CACHE_HOME", cache_);
    remettre("XDG_CONFIG_DIRS", systeme_);
    remettre("XDG_STATE_HOME", etat_);
}

QString DossiersXdg::configurationNeuve()
{
    // The first call gives config-1. config_ is untouched, so the destructor still restores the
    // value from before the test.
    const QString dossier = chemin(QStringLiteral("config-%1").arg(++neuves_));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dossier));
    return dossier;
}
