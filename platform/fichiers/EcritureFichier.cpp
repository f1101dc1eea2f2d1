#include "platform/fichiers/EcritureFichier.h"

#include "platform/textes/TextesImages.h"
#include "platform/valeurs/Erreur.h"

#include <cerrno>

std::string messageEchecImage(const EchecEcriture &echec, const std::string &nom)
{
    return echec.etape == EchecEcriture::Creation ? TextesImages::avecArgument(TextesImages::ImpossibleCreer, nom)
                                                  : std::string(TextesImages::ErreurEcritureFlux);
}

namespace {

// The name of one write and how its failures are told.
struct Contexte {
    const std::string &nom;
    MessageEchec message;

    [[noreturn]] void echouer(EchecEcriture::Etape etape, int numero) const
    {
        throw Erreur(message({etape, numero}, nom));
    }
};

} // namespace

#ifdef _WIN32

// The system keeps no owner, group or link here that a class could lose: a
// new file is written beside the target and moved over it.
#include <cstdio>
#include <filesystem>
#include <process.h>
#include <system_error>

void ecrireFichier(const std::string &nom, std::initializer_list<std::span<const uint8_t>> morceaux, ModeEcriture mode,
                   MessageEchec message)
{
    namespace fs = std::filesystem;
    const Contexte c{nom, message};
    std::error_code erreur;
    const fs::file_status etat = fs::symlink_status(nom, erreur);
    if (fs::exists(etat) && !fs::is_regular_file(etat))
        c.echouer(EchecEcriture::Creation, fs::is_directory(etat) ? EISDIR : EACCES);
    if (mode == ModeEcriture::Partage && fs::exists(etat)
        && (etat.permissions() & fs::perms::owner_write) == fs::perms::none)
        c.echouer(EchecEcriture::Creation, EACCES);
    const std::string temporaire = nom + ".~" + std::to_string(::_getpid());
    std::FILE *fichier = std::fopen(temporaire.c_str(), "wbx");
    if (!fichier)
        c.echouer(EchecEcriture::Creation, errno);
    bool complet = true;
    for (const std::span<const uint8_t> morceau : morceaux)
        complet = complet && std::fwrite(morceau.data(), 1, morceau.size(), fichier) == morceau.size();
    complet = std::fflush(fichier) == 0 && complet;
    const int numero = errno;
    complet = std::fclose(fichier) == 0 && complet;
    if (complet)
        fs::rename(temporaire, nom, erreur);
    if (!complet || erreur) {
        fs::remove(temporaire, erreur);
        c.echouer(EchecEcriture::Ecriture, numero);
    }
}

bool creerDossiers(const std::string &chemin)
{
    std::error_code erreur;
    std::filesystem::create_directories(chemin, erreur);
    return std::filesystem::is_directory(chemin, erreur);
}

#else

#include "platform/fichiers/Descripteur.h"

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int EssaisNomTemporaire = 100;
constexpr mode_t ModeNouveau = 0666; // less the umask
constexpr mode_t ModePrive = 0600;

std::string dossierDe(const std::string &chemin)
{
    const size_t barre = chemin.find_last_of('/');
    return barre == std::string::npos ? std::string(".") : barre == 0 ? std::string("/") : chemin.substr(0, barre);
}

bool aMoi(const struct stat &etat) { return etat.st_uid == ::geteuid(); }

// Writable by its group and not by everyone (a folder such as /tmp is no
// class's).
bool dossierDeClasse(const struct stat &etat) { return (etat.st_mode & S_IWGRP) != 0 && (etat.st_mode & S_IWOTH) == 0; }

// Gives the new file or folder `fd`, made in `dossier`, the folder's group
// and its group's permissions when the folder is a class's. A user who is not
// of that group keeps the file to their own group, with the umask's mode.
void rejoindreClasse(int fd, const std::string &dossier, bool estDossier)
{
    struct stat parent {
    }, etat{};
    if (::stat(dossier.c_str(), &parent) != 0 || !dossierDeClasse(parent) || ::fstat(fd, &etat) != 0)
        return;
    if (etat.st_gid != parent.st_gid && ::fchown(fd, uid_t(-1), parent.st_gid) != 0)
        return;
    const mode_t groupe = estDossier ? (parent.st_mode & S_IRWXG) | S_ISGID : parent.st_mode & (S_IRGRP | S_IWGRP);
    ::fchmod(fd, (etat.st_mode & 07777) | groupe);
}

// The new file takes the group and mode of the user's own file it replaces.
// False when that cannot be done (the user is not of that group).
bool garderProprietaire(int fd, const struct stat &ancien)
{
    struct stat nouveau {};
    return ::fstat(fd, &nouveau) == 0
           && (nouveau.st_gid == ancien.st_gid || ::fchown(fd, uid_t(-1), ancien.st_gid) == 0)
           && ::fchmod(fd, ancien.st_mode & 0777) == 0;
}

// What stands under the name, as the write finds it.
struct Cible {
    std::string chemin;    // the name, or the file the user's own link leads to
    bool existe = false;   // a regular file is there, to be replaced or written over
    bool surPlace = false; // it is written over in place
    struct stat etat {};
};

// Where the user's own link leads, even when nothing is there yet.
std::string cheminDuLien(const std::string &lien)
{
    char resolu[PATH_MAX];
    if (::realpath(lien.c_str(), resolu))
        return resolu;
    char vise[PATH_MAX];
    const ssize_t n = ::readlink(lien.c_str(), vise, sizeof vise - 1);
    const std::string cible(vise, size_t(n > 0 ? n : 0));
    return cible.starts_with('/') ? cible : dossierDe(lien) + '/' + cible;
}

Cible examiner(const Contexte &c, ModeEcriture mode)
{
    Cible cible{c.nom};
    if (::lstat(c.nom.c_str(), &cible.etat) != 0)
        return cible; // missing: making the new file tells why if it cannot be
    if (S_ISLNK(cible.etat.st_mode)) {
        if (mode != ModeEcriture::Partage)
            return cible; // the link itself is replaced
        if (!aMoi(cible.etat))
            c.echouer(EchecEcriture::Creation, EACCES);
        cible.chemin = cheminDuLien(c.nom);
        if (::lstat(cible.chemin.c_str(), &cible.etat) != 0)
            return cible;
        if (S_ISLNK(cible.etat.st_mode))
            c.echouer(EchecEcriture::Creation, EACCES);
    }
    if (S_ISDIR(cible.etat.st_mode))
        c.echouer(EchecEcriture::Creation, EISDIR);
    if (!S_ISREG(cible.etat.st_mode))
        c.echouer(EchecEcriture::Creation, EACCES); // a device, a named pipe, a socket
    cible.existe = true;
    if (mode != ModeEcriture::Partage)
        return cible;
    if ((cible.etat.st_mode & S_IWUSR) == 0)
        c.echouer(EchecEcriture::Creation, EACCES);
    cible.surPlace = !aMoi(cible.etat) || ::faccessat(AT_FDCWD, dossierDe(cible.chemin).c_str(), W_OK, AT_EACCESS) != 0;
    return cible;
}

size_t tailleDe(std::initializer_list<std::span<const uint8_t>> morceaux)
{
    size_t taille = 0;
    for (const std::span<const uint8_t> morceau : morceaux)
        taille += morceau.size();
    return taille;
}

bool toutEcrire(int fd, std::initializer_list<std::span<const uint8_t>> morceaux)
{
    for (const std::span<const uint8_t> morceau : morceaux)
        if (!ecrireTout(fd, morceau))
            return false;
    return true;
}

// The folder's own entry is forced to the disk, so that a rename in it is kept.
bool dossierVersLeDisque(const std::string &dossier)
{
    const Descripteur fd(::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.ouvert() && ::fsync(fd.fd()) == 0;
}

// The new file beside the target, removed unless it was renamed over it.
// Where the system allows it, the file has no name while it is written and
// gets one only once complete, just before it replaces the target: a
// program killed during the write leaves nothing in the child's folder.
// Elsewhere (a network share, no /proc), it is written under its name.
class Temporaire {
public:
    Temporaire(const Contexte &c, const std::string &cible, mode_t mode)
        : base_(cible + ".~" + std::to_string(::getpid()) + '-')
    {
#ifdef O_TMPFILE
        if (::access("/proc/self/fd", X_OK) == 0)
            fd_ = ::open(dossierDe(cible).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
        if (fd_ >= 0)
            return;
#endif
        for (int essai = 0; fd_ < 0; ++essai) {
            chemin_ = base_ + std::to_string(essai);
            fd_ = ::open(chemin_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd_ < 0 && (errno != EEXIST || essai == EssaisNomTemporaire))
                c.echouer(EchecEcriture::Creation, errno);
        }
    }
    ~Temporaire()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!renomme_ && !chemin_.empty())
            ::unlink(chemin_.c_str());
    }
    Temporaire(const Temporaire &) = delete;
    Temporaire &operator=(const Temporaire &) = delete;

    int fd() const { return fd_; }
    bool fermer()
    {
        const bool nomme = nommer();
        const int resultat = ::close(fd_);
        fd_ = -1;
        return nomme && resultat == 0;
    }
    bool renommer(const std::string &cible) { return renomme_ = ::rename(chemin_.c_str(), cible.c_str()) == 0; }

private:
    // An unnamed file takes the first free temporary name.
    bool nommer()
    {
        if (!chemin_.empty())
            return true;
        const std::string lien = "/proc/self/fd/" + std::to_string(fd_);
        for (int essai = 0; essai <= EssaisNomTemporaire; ++essai) {
            const std::string chemin = base_ + std::to_string(essai);
            if (::linkat(AT_FDCWD, lien.c_str(), AT_FDCWD, chemin.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                chemin_ = chemin;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    std::string base_;
    std::string chemin_;
    int fd_ = -1;
    bool renomme_ = false;
};

// Through a new file renamed over the target. False, with nothing changed,
// when the new file cannot keep the group of the user's own file it replaces.
bool remplacer(const Contexte &c, const Cible &cible, std::initializer_list<std::span<const uint8_t>> morceaux,
               ModeEcriture mode)
{
    Temporaire temporaire(c, cible.chemin, mode == ModeEcriture::Prive ? ModePrive : ModeNouveau);
    if (mode == ModeEcriture::Partage) {
        if (cible.existe && !garderProprietaire(temporaire.fd(), cible.etat))
            return false;
        if (!cible.existe)
            rejoindreClasse(temporaire.fd(), dossierDe(cible.chemin), false);
    }
    const bool complet = toutEcrire(temporaire.fd(), morceaux)
                         && (mode == ModeEcriture::Neuf || ::fsync(temporaire.fd()) == 0) && temporaire.fermer()
                         && temporaire.renommer(cible.chemin)
                         && (mode != ModeEcriture::Prive || dossierVersLeDisque(dossierDe(cible.chemin)));
    if (!complet)
        c.echouer(EchecEcriture::Ecriture, errno);
    return true;
}

// A file system that cannot reserve space is written as it comes.
bool reserver(int fd, off_t ancienne, off_t taille)
{
    if (taille <= ancienne)
        return true;
    const int erreur = ::posix_fallocate(fd, ancienne, taille - ancienne);
    if (erreur == 0 || erreur == EOPNOTSUPP || erreur == ENOSYS)
        return true;
    [[maybe_unused]] const int rendu = ::ftruncate(fd, ancienne); // whatever part was taken is given back
    errno = erreur;
    return false;
}

// Over the file examined, opened without following a link and only if it is
// still that file.
void ecrireSurPlace(const Contexte &c, const Cible &cible, std::initializer_list<std::span<const uint8_t>> morceaux)
{
    Descripteur fichier(::open(cible.chemin.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat etat {};
    if (!fichier.ouvert() || ::fstat(fichier.fd(), &etat) != 0)
        c.echouer(EchecEcriture::Creation, errno);
    if (!S_ISREG(etat.st_mode) || etat.st_dev != cible.etat.st_dev || etat.st_ino != cible.etat.st_ino)
        c.echouer(EchecEcriture::Creation, EACCES); // swapped for another meanwhile
    const off_t taille = off_t(tailleDe(morceaux));
    const bool complet = reserver(fichier.fd(), etat.st_size, taille) && toutEcrire(fichier.fd(), morceaux)
                         && ::ftruncate(fichier.fd(), taille) == 0 && ::fsync(fichier.fd()) == 0
                         && fichier.fermer() == 0;
    if (!complet)
        c.echouer(EchecEcriture::Ecriture, errno);
}

std::string sansBarreFinale(std::string chemin)
{
    while (chemin.size() > 1 && chemin.ends_with('/'))
        chemin.pop_back();
    return chemin;
}

} // namespace

void ecrireFichier(const std::string &nom, std::initializer_list<std::span<const uint8_t>> morceaux, ModeEcriture mode,
                   MessageEchec message)
{
    const Contexte c{nom, message};
    const Cible cible = examiner(c, mode);
    if (cible.surPlace || !remplacer(c, cible, morceaux, mode))
        ecrireSurPlace(c, cible, morceaux);
}

bool creerDossiers(const std::string &chemin)
{
    const std::string dossier = sansBarreFinale(chemin);
    struct stat etat {};
    if (dossier.empty() || ::stat(dossier.c_str(), &etat) == 0)
        return !dossier.empty() && S_ISDIR(etat.st_mode);
    const std::string parent = dossierDe(dossier);
    if (!creerDossiers(parent))
        return false;
    if (::mkdir(dossier.c_str(), 0777) != 0)
        return errno == EEXIST && ::stat(dossier.c_str(), &etat) == 0 && S_ISDIR(etat.st_mode);
    const Descripteur fd(::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.ouvert())
        rejoindreClasse(fd.fd(), parent, true);
    return true;
}

#endif
