#pragma once
// The user's configuration, data, cache and state folders (XDG_CONFIG_HOME,
// XDG_DATA_HOME, XDG_CACHE_HOME, XDG_STATE_HOME) and the computer's configuration folders
// (XDG_CONFIG_DIRS, where the adult's settings file is found) moved into a
// temporary folder for as long as
// this object lives, so that a test writes its settings, file types, desktop
// entries and thumbnails there and never in the home folder of whoever runs it. The earlier values come back at its
// end.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>

class DossiersXdg {
public:
    DossiersXdg();
    ~DossiersXdg();
    DossiersXdg(const DossiersXdg &) = delete;
    DossiersXdg &operator=(const DossiersXdg &) = delete;

    bool valide() const { return temp_.isValid(); }
    // A path in the temporary folder, where "config" and "donnees" are the two
    // folders the variables name.
    QString chemin(const QString &relatif) const { return temp_.filePath(relatif); }
    QString configuration() const { return chemin(QStringLiteral("config")); }
    QString cache() const { return chemin(QStringLiteral("cache")); }
    QString etat() const { return chemin(QStringLiteral("etat")); }
    // The adult's settings file in the computer's configuration folder; none
    // until a test writes it.
    QString fichierSysteme() const { return chemin(QStringLiteral("systeme/zinnabel/zinnabel.conf")); }
    // Points XDG_CONFIG_HOME at a new empty folder, for a row of a table that
    // must not see the settings the rows before it wrote; returns that folder.
    QString configurationNeuve();

private:
    QTemporaryDir temp_;
    std::optional<QByteArray> config_;
    std::optional<QByteArray> donnees_;
    std::optional<QByteArray> cache_;
    std::optional<QByteArray> systeme_;
    std::optional<QByteArray> etat_;
    int neuves_ = 0;
};
