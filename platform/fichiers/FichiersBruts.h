#pragma once
// A file's bytes mapped into memory, on the POSIX calls, without Qt: for the
// thumbnailer of the free desktops, which starts for one picture and must not
// pay for loading Qt. The program itself goes through Qt's files, which also
// know other systems' names.
#include <cstdint>
#include <span>
#include <string>

// The largest picture or palette file the program reads whole into memory.
inline constexpr int64_t TailleFichierMax = int64_t(1) << 30;

// The bytes of a file mapped rather than read, as the open dialog maps them
// (see Vignettes.cpp for why).
class ProjectionFichier {
public:
    // No bytes when the file cannot be opened, is not a regular file, is
    // empty or is larger than TailleFichierMax.
    explicit ProjectionFichier(const std::string &chemin);
    ~ProjectionFichier();
    ProjectionFichier(const ProjectionFichier &) = delete;
    ProjectionFichier &operator=(const ProjectionFichier &) = delete;

    std::span<const uint8_t> octets() const { return octets_; }

private:
    std::span<const uint8_t> octets_;
};
