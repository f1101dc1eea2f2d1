#include "platform/fichiers/FichiersBruts.h"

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
    if (::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && etat.st_size > 0 && etat.st_size <= TailleFichierMax) {
        void *p = ::mmap(nullptr, size_t(etat.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED)
            octets_ = {static_cast<const uint8_t *>(p), size_t(etat.st_size)};
    }
    ::close(fd);
}

ProjectionFichier::~ProjectionFichier()
{
    if (!octets_.empty())
        ::munmap(const_cast<uint8_t *>(octets_.data()), octets_.size());
}
