#pragma once
// The texts of the picture readers and of the file writer of the thumbnailer,
// in UTF-8: these run without Qt in the thumbnailer. Textes.h gives them to
// the rest of the program as Qt strings, so each is spelt once.
#include <string>
#include <string_view>

namespace TextesImages {
inline constexpr std::string_view ImageBitmapIncorrecte = "Image bitmap incorrecte";
inline constexpr std::string_view ErreurJpeg = "Erreur JPEG #%1";
inline constexpr std::string_view ErreurEcritureFlux = "Erreur d'écriture dans le flux";
inline constexpr std::string_view ImpossibleCreer = "Impossible de créer le fichier %1";

// `format` with its %1 replaced by `valeur`.
inline std::string avecArgument(std::string_view format, std::string_view valeur)
{
    std::string texte(format);
    if (const size_t position = texte.find("%1"); position != std::string::npos)
        texte.replace(position, 2, valeur);
    return texte;
}
} // namespace TextesImages
