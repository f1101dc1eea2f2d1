#pragma once
// The command line of the two thumbnailer programs, one rule for both:
//   PROGRAM -s SIZE IN OUT.png
// SIZE from 1 to 1024 (the desktop's largest thumbnails), IN a path or a
// file:// URI (of no host or of localhost, its %XX escapes decoded), OUT the
// PNG to write. Qt-free, for the thumbnailer that starts without Qt.
#include <optional>
#include <string>
#include <string_view>

struct CommandeVignette {
    int cote = 0;
    std::optional<std::string> entree; // the local path; none for a URI of another host or a broken escape
    std::string sortie;
};

// The command, or none when the line is wrong (then the program prints its
// usage and exits 2).
std::optional<CommandeVignette> lireCommandeVignette(int argc, const char *const *argv);

// The local path of IN: a path as it stands, or a file:// URI decoded.
std::optional<std::string> cheminDeVignette(std::string_view entree);

// "usage: PROGRAM -s TAILLE ENTREE SORTIE.png" on the error stream; returns 2.
int usageVignette(const char *programme);
