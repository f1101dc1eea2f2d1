#include "platform/texte/FichierTexte.h"

#include "platform/Fichiers.h"
#include "platform/texte/ErreurES.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// An open file descriptor, closed on the way out of an error.
class Descripteur {
public:
    Descripteur() = default;
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur() { if (ouvert()) ::close(fd_); }
    Descripteur(const Descripteur &) = delete;
    Descripteur &operator=(const Descripteur &) = delete;

    bool ouvert() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    void adopter(int fd) { fd_ = fd; }
    // Closes now, so that the caller can test the result.
    int fermer() { const int resultat = ::close(fd_); fd_ = -1; return resultat; }

private:
    int fd_ = -1;
};

// A new file beside the target, removed unless it was renamed over it.
class FichierTemporaire {
public:
    explicit FichierTemporaire(const QString &cible);
    ~FichierTemporaire();
    FichierTemporaire(const FichierTemporaire &) = delete;
    FichierTemporaire &operator=(const FichierTemporaire &) = delete;

    void donnerMode(mode_t mode);
    bool garderProprietaire(const CibleEcriture &cible) const { return ::garderProprietaire(descripteur_.fd(), cible); }
    void ecrire(const QByteArray &texte);
    void remplacerCible();

private:
    [[noreturn]] void echec() const { leverErreurES(errno, cible_); }

    QString cible_;
    QByteArray chemin_;
    Descripteur descripteur_;
    bool renomme_ = false;
};

constexpr int EssaisNomTemporaire = 100;
constexpr mode_t ModeNouveauFichier = 0666; // less the process's umask
constexpr mode_t BitsEcriture = S_IWUSR | S_IWGRP | S_IWOTH;

FichierTemporaire::FichierTemporaire(const QString &cible) : cible_(cible)
{
    const QByteArray base = QFile::encodeName(cible) + ".~" + QByteArray::number(::getpid()) + '-';
    for (int essai = 0; !descripteur_.ouvert(); ++essai) {
        const QByteArray chemin = base + QByteArray::number(essai);
        const int fd = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ModeNouveauFichier);
        if (fd < 0 && (errno != EEXIST || essai == EssaisNomTemporaire))
            echec();
        if (fd >= 0) {
            descripteur_.adopter(fd);
            chemin_ = chemin;
        }
    }
}

FichierTemporaire::~FichierTemporaire()
{
    if (descripteur_.ouvert())
        descripteur_.fermer();
    if (!renomme_)
        ::unlink(chemin_.constData());
}

void FichierTemporaire::donnerMode(mode_t mode)
{
    if (::fchmod(descripteur_.fd(), mode) != 0)
        echec();
}

void FichierTemporaire::ecrire(const QByteArray &texte)
{
    for (qsizetype ecrits = 0; ecrits < texte.size();) {
        const ssize_t n = ::write(descripteur_.fd(), texte.constData() + ecrits, size_t(texte.size() - ecrits));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            leverErreurES(n < 0 ? errno : EIO, cible_);
        ecrits += qsizetype(n);
    }
}

void FichierTemporaire::remplacerCible()
{
    if (::fsync(descripteur_.fd()) != 0 || descripteur_.fermer() != 0)
        echec();
    if (::rename(chemin_.constData(), QFile::encodeName(cible_).constData()) != 0)
        echec();
    renomme_ = true;
}

// The mode of the file to replace, if there is one. The rename would replace
// even a read-only file, and root may write anything, so the write permission
// bits are tested here: a file nobody may write is refused, as is a folder.
std::optional<mode_t> modeDeLaCible(const QString &nom)
{
    struct stat etat {};
    if (::stat(QFile::encodeName(nom).constData(), &etat) != 0) {
        if (errno == ENOENT)
            return std::nullopt; // a missing folder is reported by the creation
        leverErreurES(errno, nom);
    }
    if (S_ISDIR(etat.st_mode))
        leverErreurES(EISDIR, nom);
    if ((etat.st_mode & BitsEcriture) == 0)
        leverErreurES(EACCES, nom);
    return etat.st_mode & 07777;
}

void lireTout(int fd, QByteArray &texte, const QString &nom)
{
    char bloc[4096];
    for (;;) {
        const ssize_t n = ::read(fd, bloc, sizeof bloc);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            leverErreurES(errno, nom);
        if (n == 0)
            return;
        if (texte.size() + n > TailleTexteMax)
            leverErreurES(EFBIG, nom);
        texte.append(bloc, qsizetype(n));
    }
}
} // namespace

QByteArray lireFichierTexte(const QString &nom)
{
    Descripteur fichier(::open(QFile::encodeName(nom).constData(), O_RDONLY | O_CLOEXEC));
    if (!fichier.ouvert())
        leverErreurES(errno, nom);
    struct stat etat {};
    if (::fstat(fichier.fd(), &etat) != 0)
        leverErreurES(errno, nom);
    if (S_ISDIR(etat.st_mode))
        leverErreurES(EISDIR, nom);
    QByteArray texte;
    lireTout(fichier.fd(), texte, nom);
    if (fichier.fermer() != 0)
        leverErreurES(errno, nom);
    return texte;
}

namespace {

// A file of another user in a folder a class shares, or one whose group the
// replacement cannot keep, is written over in place.
void ecrireSurPlace(const CibleEcriture &cible, const QByteArray &texte, const QString &nom)
{
    const std::span<const uint8_t> octets(reinterpret_cast<const uint8_t *>(texte.constData()), size_t(texte.size()));
    if (reecrireSurPlace(cible, octets) != ResultatSurPlace::Ecrit)
        leverErreurES(errno, nom);
}

} // namespace

void ecrireFichierTexte(const QString &nom, const QByteArray &texte)
{
    const CibleEcriture cible = cibleEcriture(nom);
    if (cible.refusee)
        leverErreurES(EACCES, nom);
    const std::optional<mode_t> mode = modeDeLaCible(cible.chemin);
    if (cible.surPlace)
        return ecrireSurPlace(cible, texte, nom);
    FichierTemporaire temporaire(cible.chemin);
    if (!temporaire.garderProprietaire(cible))
        return ecrireSurPlace(cible, texte, nom);
    if (mode)
        temporaire.donnerMode(*mode);
    temporaire.ecrire(texte);
    temporaire.remplacerCible();
}

void ecrireFichierPrive(const QString &nom, const QByteArray &octets)
{
    FichierTemporaire temporaire(nom);
    temporaire.donnerMode(S_IRUSR | S_IWUSR);
    temporaire.ecrire(octets);
    temporaire.remplacerCible();
}
