/*
 * Maps a file into memory for reading, and replaces a file through a temporary one renamed over
 * it. The two report trouble differently: a mapping that fails leaves an empty view, while a
 * replacement that fails removes its temporary file and throws.
 */
#include "platform/FichiersBruts.h"

#include "platform/Erreur.h"
#include "platform/TextesImages.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

ProjectionFichier::ProjectionFichier(const std::string &chemin)
{
    // Without waiting: a named pipe given as a picture must not hold the
    // thumbnailer until something writes into it.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat etat {};
    // An empty file also leaves the view empty, since mmap refuses a length of zero.
    if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_size > 0 && etat.st_size <= TailleFichierMax) {
        // The mapping outlives the descriptor, which can therefore be closed at once.
        void *p = ::mmap(nullptr, size_t(etat.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED)
            octets_ = {static_cast<const uint8_t *>(p), size_t(etat.st_size)};
    }
    ::close(fd);
}

ProjectionFichier::~ProjectionFichier()
{
    // A view that is not empty is the sole sign that there is a mapping to release.
    if (!octets_.empty())
        ::munmap(const_cast<uint8_t *>(octets_.data()), octets_.size());
}

void remplacerFichier(const std::string &chemin, std::span<const uint8_t> octets)
{
    std::string temporaire = chemin + ".XXXXXX";
    const int fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
    if (fd < 0)
        throw Erreur(TextesImages::avecArgument(TextesImages::ImpossibleCreer, chemin));
    // mkostemp makes it the owner's alone; a new file gets what the umask leaves.
    const mode_t masque = ::umask(0);
    ::umask(masque);
    ::fchmod(fd, 0666 & ~masque);
    size_t ecrits = 0;
    while (ecrits < octets.size()) {
        const ssize_t n = ::write(fd, octets.data() + ecrits, octets.size() - ecrits);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        ecrits += size_t(n);
    }
    // Closed on its own line so that it happens even after a short write; its result counts
    // because a delayed write error may appear only here.
    const bool ferme = ::close(fd) == 0;
    if (ecrits < octets.size() || !ferme || ::rename(temporaire.c_str(), chemin.c_str()) != 0) {
        ::unlink(temporaire.c_str());
        throw Erreur(std::string(TextesImages::ErreurEcritureFlux));
    }
}
