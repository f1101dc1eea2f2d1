/*
 * Reads whole files, finds names regardless of letter case, and writes over existing files in
 * place. For such a write, cibleEcriture first records what stands under the name, and
 * reecrireSurPlace then opens that file, reserves room, writes, cuts it to length and forces it to
 * the disk. Outside Windows the opened file is compared with the record, so the record should be
 * taken shortly before the write. garderProprietaire serves the other way of saving, through a new
 * file.
 */
#include "platform/Fichiers.h"

#include "platform/Erreur.h"
#include "platform/Textes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

Octets lireFichierEntier(const QString &nom)
{
    QFile fichier(nom);
    // The limit is tested before the buffer is allocated, so an oversized file costs no memory.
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
    // An exact match wins, and the folder is listed only when there is none.
    if (fichierExiste(nom))
        return nom;
    if (nom.isEmpty())
        return {};
    const QFileInfo info(nom);
    const QDir dossier = info.absoluteDir();
    const QStringList noms = dossier.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    // The listing also holds entries such as pipes, which the second test drops. The folder part
    // is returned as the caller wrote it: "img/Chat.VLX" with "chat.vlx" on the disk gives
    // "img/chat.vlx".
    for (const QString &candidat : noms)
        if (QString::compare(candidat, info.fileName(), Qt::CaseInsensitive) == 0 && fichierExiste(dossier.filePath(candidat)))
            return nom.left(nom.size() - info.fileName().size()) + candidat;
    return {};
}

QString nomLibre(const QString &nom)
{
    const auto pris = [](const QString &candidat) {
        // The first test also counts a folder of that name as taken, which fichierSansCasse does
        // not report.
        return QFileInfo::exists(candidat) || !fichierSansCasse(candidat).isEmpty();
    };
    if (!pris(nom))
        return nom;
    const QFileInfo info(nom);
    // The name is split at its last dot: "img/a.b.vlx" gives "img/a.b" and ".vlx", so the first
    // candidate is "img/a.b (2).vlx".
    const QString debut = nom.left(nom.size() - info.fileName().size()) + info.completeBaseName();
    const QString extension = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 2;; ++n) {
        // All three values go into one arg call, so a "%1" inside the file name itself is not
        // replaced.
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
    // Only the exact spelling chosen in the dialog skips the question: choosing "chat" when
    // "chat.vlx" exists still asks.
    if (existant != choisi && !remplacer(existant))
        return std::nullopt;
    return existant;
}

namespace {

// QFile's flush only hands the bytes to the system, so it must come before this call.
bool versLeDisque(QFile &fichier)
{
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(fichier.handle()))) != 0;
#else
    return ::fsync(fichier.handle()) == 0;
#endif
}

} // namespace

#ifdef Q_OS_WIN

CibleEcriture cibleEcriture(const QString &nom)
{
    const QFileInfo info(nom);
    // On this branch surPlace and the device, inode, group and mode keep their defaults.
    CibleEcriture cible{nom};
    cible.existe = info.exists();
    cible.refusee = info.isFile() && !info.permission(QFileDevice::WriteOwner);
    return cible;
}

bool garderProprietaire(int, const CibleEcriture &) { return true; }

namespace {

bool ouvrirSurPlace(QFile &fichier, const CibleEcriture &cible)
{
    if (!QFileInfo(cible.chemin).isFile())
        return false; // opened for reading and writing, a missing file would be made
    fichier.setFileName(cible.chemin);
    // Read and write: opened for writing alone, the file would be emptied at once.
    return fichier.open(QIODevice::ReadWrite);
}

bool reserver(QFile &, qint64) { return true; }

} // namespace

#else

namespace {

bool aMoi(const struct stat &etat) { return etat.st_uid == ::geteuid(); }

// Opened without following a link, and only if it is still the file examined.
bool ouvrirSurPlace(QFile &fichier, const CibleEcriture &cible)
{
    // There is no O_TRUNC: the old bytes must stay until the space for the new ones is reserved.
    // O_NONBLOCK avoids waiting on a pipe.
    const int fd = ::open(QFile::encodeName(cible.chemin).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    // Once this open succeeds, the QFile owns the descriptor and closes it; only on failure is it
    // closed by hand.
    if (!fichier.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    struct stat etat {};
    if (::fstat(fd, &etat) != 0)
        return false;
    // Set beforehand because the comparisons below do not touch errno, which the caller may read
    // after a false result.
    errno = EACCES; // the file examined was swapped for another meanwhile
    return S_ISREG(etat.st_mode) && cible.existe && etat.st_dev == cible.appareil && etat.st_ino == cible.inode;
}

// A file system that cannot reserve space is written as it comes.
bool reserver(QFile &fichier, qint64 taille)
{
    const qint64 ancienne = fichier.size();
    if (taille <= ancienne)
        return true;
    // Going from 300 to 500 bytes reserves 200 from offset 300. The call returns its error instead
    // of setting errno, so the code is copied there last, after a resize that could change it.
    const int erreur = ::posix_fallocate(fichier.handle(), off_t(ancienne), off_t(taille - ancienne));
    if (erreur == 0 || erreur == EOPNOTSUPP || erreur == ENOSYS)
        return true;
    fichier.resize(ancienne); // whatever part was taken is given back
    errno = erreur;
    return false;
}

} // namespace

CibleEcriture cibleEcriture(const QString &nom)
{
    CibleEcriture cible{nom};
    struct stat etat {};
    // Whatever the reason for the failure, the record then says that no file exists.
    if (::lstat(QFile::encodeName(nom).constData(), &etat) != 0)
        return cible;
    if (S_ISLNK(etat.st_mode)) {
        cible.refusee = !aMoi(etat);
        const QFileInfo lien(nom);
        // The canonical path is empty when the link leads nowhere; the link's plain target is then
        // the file to create.
        cible.chemin = lien.canonicalFilePath().isEmpty() ? lien.symLinkTarget() : lien.canonicalFilePath();
        if (cible.refusee || ::lstat(QFile::encodeName(cible.chemin).constData(), &etat) != 0)
            return cible;
        // What is reached after resolving the user's link must not be a link itself.
        cible.refusee = S_ISLNK(etat.st_mode);
    }
    cible.existe = true;
    cible.appareil = uint64_t(etat.st_dev);
    cible.inode = uint64_t(etat.st_ino);
    cible.groupe = uint32_t(etat.st_gid);
    cible.mode = uint32_t(etat.st_mode & 0777);
    // Folders, devices and the like leave with existe set but surPlace false.
    if (!S_ISREG(etat.st_mode))
        return cible;
    cible.refusee = cible.refusee || (etat.st_mode & S_IWUSR) == 0;
    // The user's own file in a writable folder can be replaced by renaming; the other cases need
    // writing in place.
    cible.surPlace = !aMoi(etat) || !QFileInfo(QFileInfo(cible.chemin).absolutePath()).isWritable();
    return cible;
}

bool garderProprietaire(int descripteur, const CibleEcriture &cible)
{
    if (!cible.existe)
        return true;
    struct stat nouveau {};
    // The group is changed only when it differs, and the uid of -1 leaves the owner as it is.
    return ::fstat(descripteur, &nouveau) == 0
        && (nouveau.st_gid == gid_t(cible.groupe) || ::fchown(descripteur, uid_t(-1), gid_t(cible.groupe)) == 0)
        && ::fchmod(descripteur, mode_t(cible.mode)) == 0;
}

#endif

ResultatSurPlace reecrireSurPlace(const CibleEcriture &cible, std::span<const uint8_t> octets)
{
    QFile fichier;
    if (!ouvrirSurPlace(fichier, cible))
        return ResultatSurPlace::NonOuvert;
    const qint64 taille = qint64(octets.size());
    // The chain stops at the first failure. The cut comes after the write and removes the old
    // tail: 300 bytes written over 500 leave 200 to drop.
    const bool complet = reserver(fichier, taille)
                      && fichier.write(reinterpret_cast<const char *>(octets.data()), taille) == taille
                      && fichier.resize(taille) && fichier.flush() && versLeDisque(fichier);
    // Closing may change errno, so the cause of a failure is kept across it.
    const int erreur = errno;
    fichier.close();
    errno = erreur;
    return complet ? ResultatSurPlace::Ecrit : ResultatSurPlace::Interrompu;
}
