#pragma once
// An open file descriptor of the POSIX calls, closed on every way out, and the
// reads and writes that a signal may interrupt, taken up again where they
// stopped. Plain C++ without Qt: the thumbnailer uses them too.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <span>
#include <unistd.h>

class Descripteur {
public:
    Descripteur() = default;
    explicit Descripteur(int fd) : fd_(fd) {}
    ~Descripteur()
    {
        if (ouvert())
            ::close(fd_);
    }
    Descripteur(const Descripteur &) = delete;
    Descripteur &operator=(const Descripteur &) = delete;

    bool ouvert() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // Closes now, so that the caller can test the result (a delayed write
    // error of some file systems shows only there).
    int fermer()
    {
        const int resultat = ::close(fd_);
        fd_ = -1;
        return resultat;
    }

private:
    int fd_ = -1;
};

// Reads up to `octets.size()` bytes; 0 at the end of the file, -1 with errno
// on an error other than an interruption.
inline ssize_t lireMorceau(int fd, std::span<uint8_t> octets)
{
    for (;;) {
        const ssize_t n = ::read(fd, octets.data(), octets.size());
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

// Writes all of `octets`; false with errno when the system refuses (a write
// that takes nothing counts as an input/output error). A large picture goes
// out a mebibyte at a time: each call returns soon, so that a signal (the
// session ending) is not held up behind one write of hundreds of mebibytes.
inline bool ecrireTout(int fd, std::span<const uint8_t> octets)
{
    constexpr size_t MorceauMax = size_t(1) << 20;
    for (size_t ecrits = 0; ecrits < octets.size();) {
        const size_t morceau = std::min(octets.size() - ecrits, MorceauMax);
        const ssize_t n = ::write(fd, octets.data() + ecrits, morceau);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        ecrits += size_t(n);
    }
    return true;
}
