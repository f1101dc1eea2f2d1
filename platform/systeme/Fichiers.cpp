/*
 * Reads whole files and settles which name on the disk a save goes to, taking names that differ
 * only in letter case as one. nomLibre and fichierAEcrire both rest on fichierSansCasse, the first
 * to avoid a match, the second to write over it. The last two functions encode Qt names for the
 * file system and hand the work on.
 */
#include "platform/systeme/Fichiers.h"

#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

Octets lireFichierEntier(const QString &nom)
{
    QFile fichier(nom);
    if (!fichier.open(QIODevice::ReadOnly) || fichier.size() > TailleFichierMax)
        throw Erreur(Textes::ImpossibleOuvrir.arg(nom));
    Octets octets(size_t(fichier.size()));
    qint64 lus = 0;
    while (lus < qint64(octets.size())) {
        const qint64 n = fichier.read(reinterpret_cast<char *>(octets.data()) + lus, qint64(octets.size()) - lus);
        if (n <= 0)
            break;
        lus += n;
    }
    octets.resize(size_t(lus)); // a file that shrank while read is read as it now is
    return octets;
}

bool fichierExiste(const QString &nom)
{
    if (nom.isEmpty())
        return false;
    const QFileInfo info(nom);
    return info.exists() && info.isFile();
}

QString fichierSansCasse(const QString &nom)
{
    if (fichierExiste(nom))
        return nom;
    if (nom.isEmpty())
        return {};
    const QFileInfo info(nom);
    const QDir dossier = info.absoluteDir();
    const QStringList noms = dossier.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // QDir::System also lists dangling links, pipes and devices, hence the second check. The
    // folder part stays as typed: "img/Chat.vlx" gives "img/chat.vlx" when that is the one there.
    for (const QString &candidat : noms)
        if (QString::compare(candidat, info.fileName(), Qt::CaseInsensitive) == 0
            && fichierExiste(dossier.filePath(candidat)))
            return nom.left(nom.size() - info.fileName().size()) + candidat;
    return {};
}

QString nomLibre(const QString &nom)
{
    // A folder of that name also counts as taken, though fichierSansCasse passes over it.
    const auto pris = [](const QString &candidat) {
        return QFileInfo::exists(candidat) || !fichierSansCasse(candidat).isEmpty();
    };
    if (!pris(nom))
        return nom;
    const QFileInfo info(nom);
    // "img/chat.v1.vlx" splits into "img/chat.v1" and ".vlx", so the number goes before the last
    // dot: "img/chat.v1 (2).vlx".
    const QString debut = nom.left(nom.size() - info.fileName().size()) + info.completeBaseName();
    const QString extension = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidat = QStringLiteral("%1 (%2)%3").arg(debut, QString::number(n), extension);
        if (!pris(candidat))
            return candidat;
    }
}

std::optional<QString> fichierAEcrire(const QString &choisi, const QString &nom,
                                      const std::function<bool(const QString &)> &remplacer)
{
    const QString existant = fichierSansCasse(nom);
    if (existant.isEmpty())
        return nom;
    // With "chat" chosen, `nom` "chat.vlx" and "Chat.vlx" on the disk, the names differ and the
    // user is asked.
    if (existant != choisi && !remplacer(existant))
        return std::nullopt;
    return existant;
}

void ecrireFichier(const QString &nom, const QByteArray &octets, ModeEcriture mode, MessageEchec message)
{
    const std::span<const uint8_t> morceau(reinterpret_cast<const uint8_t *>(octets.constData()),
                                           size_t(octets.size()));
    ecrireFichier(QFile::encodeName(nom).toStdString(), {morceau}, mode, message);
}

bool creerDossiers(const QString &chemin) { return creerDossiers(QFile::encodeName(chemin).toStdString()); }
