/*
 * Creates a folder for the current user alone, writes files in a way that survives a crash, and
 * reads them back under strict checks. A write goes to a temporary file, is forced to the disk and
 * then renamed over the target, so the target's name holds either the old bytes or the new ones.
 * The folder must exist before a file is written in it. Failures are raised as Erreur, except a
 * missing file on reading, which gives an empty result.
 */
#include "platform/DossierPrive.h"

#include "platform/Erreur.h"
#include "platform/Textes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t ModeDossierPrive = 0700;
constexpr mode_t ModeFichierPrive = 0600;
constexpr int EssaisNomTemporaire = 100;

// A descriptor closed on every way out.
class Descripteur {
public:
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur() { if (fd_ >= 0) ::close(fd_); }
    Descripteur(const Descripteur &) = delete;
    Descripteur &operator=(const Descripteur &) = delete;
    int fd() const { return fd_; }
    bool ouvert() const { return fd_ >= 0; }
    // Closes early so that the caller sees the result of close. The -1 keeps the destructor from
    // closing the same number again, when it may already belong to another file.
    int fermer() { const int r = ::close(fd_); fd_ = -1; return r; }

private:
    int fd_;
};

bool aMoi(const struct stat &etat) { return etat.st_uid == ::geteuid(); }

bool toutEcrire(int fd, std::span<const uint8_t> octets)
{
    // A write may take fewer bytes than offered: if 4 of 10 go out, the next call starts at offset
    // 4 with 6 left. An empty span succeeds without any call.
    for (size_t ecrits = 0; ecrits < octets.size();) {
        const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        ecrits += size_t(n);
    }
    return true;
}

// The folder's own entry is forced to the disk, so that a rename in it is kept.
bool dossierVersLeDisque(const QByteArray &dossier)
{
    const Descripteur fd(::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.ouvert() && ::fsync(fd.fd()) == 0;
}

} // namespace

void preparerDossierPrive(const QString &dossier)
{
    const QString propre = QDir::cleanPath(dossier);
    const QByteArray chemin = QFile::encodeName(propre);
    const auto refus = [&] { return Erreur(Textes::ImpossibleCreer.arg(propre)); };
    QDir().mkpath(QFileInfo(propre).path());
    // An existing entry is accepted here and examined below. A parent that mkpath could not make
    // shows up as a failure of this call.
    if (::mkdir(chemin.constData(), ModeDossierPrive) != 0 && errno != EEXIST)
        throw refus();
    struct stat etat {};
    // lstat does not follow links, so a link is refused even when it leads to a folder of the
    // user's.
    if (::lstat(chemin.constData(), &etat) != 0 || !S_ISDIR(etat.st_mode) || !aMoi(etat))
        throw refus();
    // Covers a folder that already existed with another mode, as well as bits the umask took from
    // a new one.
    if ((etat.st_mode & 07777) != ModeDossierPrive && ::chmod(chemin.constData(), ModeDossierPrive) != 0)
        throw refus();
}

void ecrireFichierDurable(const QString &nom, std::initializer_list<std::span<const uint8_t>> morceaux)
{
    const QByteArray cible = QFile::encodeName(nom);
    // The temporary file stands beside the target because rename cannot cross file systems.
    const QByteArray base = cible + ".~" + QByteArray::number(::getpid()) + '-';
    QByteArray temporaire;
    int fd = -1;
    for (int essai = 0; fd < 0 && essai < EssaisNomTemporaire; ++essai) {
        temporaire = base + QByteArray::number(essai);
        // O_EXCL refuses a name already taken, so a leftover file is skipped and the next number
        // tried, from 0 to 99. Any other error ends the search.
        fd = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, ModeFichierPrive);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    Descripteur fichier(fd);
    if (!fichier.ouvert())
        throw Erreur(Textes::ImpossibleCreer.arg(nom));
    bool complet = true;
    for (const std::span<const uint8_t> morceau : morceaux)
        complet = complet && toutEcrire(fichier.fd(), morceau);
    // The order matters: renaming before the bytes are on the disk could leave the target's name
    // on incomplete content after a crash.
    complet = complet && ::fsync(fichier.fd()) == 0 && fichier.fermer() == 0
           && ::rename(temporaire.constData(), cible.constData()) == 0;
    if (!complet) {
        ::unlink(temporaire.constData());
        throw Erreur(Textes::ErreurEcritureFlux);
    }
    // A failure here is raised although the new file already stands under its name.
    if (!dossierVersLeDisque(QFile::encodeName(QFileInfo(nom).absolutePath())))
        throw Erreur(Textes::ErreurEcritureFlux);
}

std::optional<Octets> lireFichierPrive(const QString &nom, int64_t tailleMax)
{
    // O_NONBLOCK keeps a named pipe from stalling the open. The checks below use the open
    // descriptor, so they apply to the very file that is read.
    const Descripteur fichier(::open(QFile::encodeName(nom).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fichier.ouvert() && errno == ENOENT)
        return std::nullopt;
    struct stat etat {};
    if (!fichier.ouvert() || ::fstat(fichier.fd(), &etat) != 0 || !S_ISREG(etat.st_mode) || !aMoi(etat)
        || etat.st_size > tailleMax)
        throw Erreur(Textes::ImpossibleOuvrir.arg(nom));
    Octets octets(size_t(etat.st_size));
    size_t lus = 0;
    while (lus < octets.size()) {
        const ssize_t n = ::read(fichier.fd(), octets.data() + lus, octets.size() - lus);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw Erreur(Textes::ImpossibleOuvrir.arg(nom));
        if (n == 0)
            break;
        lus += size_t(n);
    }
    // A file that shrank meanwhile gives fewer bytes; one that grew is read only up to the size
    // first seen.
    octets.resize(lus);
    return octets;
}
