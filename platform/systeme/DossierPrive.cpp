/*
 * Makes the private folder and reads or writes single files, judging what it takes by what the
 * system reports and not by its name. The folder is inspected with lstat after mkdir. A file to
 * read is opened first and inspected through its descriptor, so that the file checked is the file
 * read. Writing is left to ecrireFichier.
 */
#include "platform/systeme/DossierPrive.h"

#include "platform/fichiers/Descripteur.h"
#include "platform/fichiers/EcritureFichier.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr mode_t ModeDossierPrive = 0700;

bool aMoi(const struct stat &etat) { return etat.st_uid == ::geteuid(); }

} // namespace

void preparerDossierPrive(const QString &dossier)
{
    // A trailing slash must go: with it lstat would follow a link, and path() below would name the
    // folder itself instead of its parent.
    const QString propre = QDir::cleanPath(dossier);
    const QByteArray chemin = QFile::encodeName(propre);
    const auto refus = [&] { return Erreur(Textes::ImpossibleCreer.arg(propre)); };
    QDir().mkpath(QFileInfo(propre).path());
    if (::mkdir(chemin.constData(), ModeDossierPrive) != 0 && errno != EEXIST)
        throw refus();
    struct stat etat {};
    if (::lstat(chemin.constData(), &etat) != 0 || !S_ISDIR(etat.st_mode) || !aMoi(etat))
        throw refus();
    // All the mode bits count: 0755 is narrowed and 0500 widened, both to 0700.
    if ((etat.st_mode & 07777) != ModeDossierPrive && ::chmod(chemin.constData(), ModeDossierPrive) != 0)
        throw refus();
}

void ecrireFichierDurable(const QString &nom, std::initializer_list<std::span<const uint8_t>> morceaux)
{
    ecrireFichier(QFile::encodeName(nom).toStdString(), morceaux, ModeEcriture::Prive);
}

std::optional<Octets> lireFichierPrive(const QString &nom, int64_t tailleMax)
{
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; the S_ISREG test then
    // refuses it.
    const Descripteur fichier(
        ::open(QFile::encodeName(nom).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (!fichier.ouvert() && errno == ENOENT)
        return std::nullopt;
    struct stat etat {};
    if (!fichier.ouvert() || ::fstat(fichier.fd(), &etat) != 0 || !S_ISREG(etat.st_mode) || !aMoi(etat)
        || etat.st_size > tailleMax)
        throw Erreur(Textes::ImpossibleOuvrir.arg(nom));
    Octets octets(size_t(etat.st_size));
    size_t lus = 0;
    while (lus < octets.size()) {
        const ssize_t n = lireMorceau(fichier.fd(), std::span(octets).subspan(lus));
        if (n < 0)
            throw Erreur(Textes::ImpossibleOuvrir.arg(nom));
        if (n == 0)
            break;
        lus += size_t(n);
    }
    octets.resize(lus);
    return octets;
}
