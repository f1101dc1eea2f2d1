/*
 * Walks one position forward through the text. lireEntier stops on the character that ends the
 * number without consuming it, so a sauterLigne right after it skips the rest of that same line.
 */
#include "platform/codecs/texte/LecteurTexte.h"

#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"

namespace {
constexpr uint8_t Espace = 32;
constexpr uint8_t RetourChariot = 13;
constexpr uint8_t SautDeLigne = 10;

bool estChiffre(char c) { return c >= '0' && c <= '9'; }

// An optional sign then at least one digit, kept modulo 2^32.
int32_t entierDecimal(QByteArrayView mot)
{
    const bool negatif = mot.startsWith('-');
    if (negatif || mot.startsWith('+'))
        mot = mot.sliced(1);
    // A sign alone is refused; so is a second sign, which fails the digit test below.
    if (mot.isEmpty())
        throw Erreur(Textes::SaisieIncorrecte);
    uint32_t valeur = 0;
    for (const char c : mot) {
        if (!estChiffre(c))
            throw Erreur(Textes::SaisieIncorrecte);
        valeur = valeur * 10u + uint32_t(c - '0');
    }
    // Negating in unsigned arithmetic avoids signed overflow: "-5" becomes 4294967291, which
    // converts to -5.
    return int32_t(negatif ? 0u - valeur : valeur);
}
} // namespace

int32_t LecteurTexte::lireEntier()
{
    while (!fin() && courant() <= Espace)
        ++position_;
    const qsizetype debut = position_;
    while (!fin() && courant() > Espace)
        ++position_;
    // The run can be empty only at the end of the text.
    if (position_ == debut)
        return 0;
    return entierDecimal(QByteArrayView(texte_).sliced(debut, position_ - debut));
}

void LecteurTexte::sauterLigne()
{
    while (!fin() && courant() != RetourChariot && courant() != SautDeLigne)
        ++position_;
    if (fin())
        return;
    const bool retour = courant() == RetourChariot;
    ++position_;
    if (retour && !fin() && courant() == SautDeLigne)
        ++position_;
}
