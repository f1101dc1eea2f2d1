// The text of the general error box.
#include "platform/valeurs/Erreur.h"

#include <QString>
#include <gtest/gtest.h>

// Compares the last character with the full stop, code 46: "2" (50) and "é" come after it and get
// one added, while "!" (33), ")" (41) and "-" (45) do not. An empty message stays empty.
TEST(TexteBoiteErreur, fullStopUnlessTheLastCharacterSortsAtOrBeforeIt)
{
    const std::pair<const char *, const char *> cas[] = {
        {"Image bitmap incorrecte", "Image bitmap incorrecte."},
        {"Erreur JPEG #42", "Erreur JPEG #42."},
        {"Fin.", "Fin."},
        {"Attention !", "Attention !"},
        {"(Conversion_Fichiers, ligne 33)", "(Conversion_Fichiers, ligne 33)"},
        {"valeur -", "valeur -"},
        {"accès refusé", "accès refusé."},
        {"", ""},
    };
    for (const auto &[message, texte] : cas)
        EXPECT_EQ(texteBoiteErreur(QString::fromUtf8(message)), QString::fromUtf8(texte)) << message;
}
