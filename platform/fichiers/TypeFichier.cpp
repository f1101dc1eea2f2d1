/*
 * Works on the end of the name alone and looks for no dot: "photo.jpeg" gives "JPG", and a name
 * under three characters is taken whole.
 */
#include "platform/fichiers/TypeFichier.h"

#include <algorithm>
#include <cctype>

std::string typeDeNom(std::string_view nom)
{
    const auto enCapitales = [](std::string_view fin) {
        std::string texte(fin);
        for (char &c : texte)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        return texte;
    };
    if (nom.size() >= 4 && enCapitales(nom.substr(nom.size() - 4)) == "JPEG")
        return "JPG";
    return enCapitales(nom.substr(nom.size() - std::min<size_t>(3, nom.size())));
}
