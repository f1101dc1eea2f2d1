/*
 * Turns the text of a channel box into its settled text, track-bar position and channel value.
 * regleDeLaCase handles the texts that count as 1 and leaves the rest to NormaliserValeur, whose
 * reading throws on anything but a whole number.
 */
#include "palette/CasesCanaux.h"

#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"

#include <cstdint>

namespace {
// An optional sign and decimal digits, within the 32-bit range.
int entier(const QString &texte)
{
    QStringView chiffres(texte);
    const bool negatif = chiffres.startsWith(u'-');
    if (negatif || chiffres.startsWith(u'+'))
        chiffres = chiffres.sliced(1);
    int64_t valeur = 0;
    for (const QChar c : chiffres) {
        // Testing the size before the multiplication keeps a long row of digits from overflowing
        // the 64 bits.
        if (c < u'0' || c > u'9' || valeur > int64_t(INT32_MAX))
            throw Erreur(Textes::PasUnEntier.arg(texte));
        valeur = valeur * 10 + (c.unicode() - u'0');
    }
    valeur = negatif ? -valeur : valeur;
    // A lone sign leaves no digits and is refused here; the negative bound lets -2147483648
    // through.
    if (chiffres.isEmpty() || valeur > INT32_MAX || valeur < INT32_MIN)
        throw Erreur(Textes::PasUnEntier.arg(texte));
    return int(valeur);
}
} // namespace

int NormaliserValeur(const QString &texte, int limite)
{
    QString s = texte.isEmpty() ? QStringLiteral("0") : texte;
    if (entier(s) > limite)
        s = QString::number(limite);
    // One zero goes and the reading absorbs the others: "007" becomes "07", then 7.
    if (s.startsWith(QLatin1Char('0')))
        s.remove(0, 1);
    return entier(s);
}

EtatCase regleDeLaCase(const QString &texte)
{
    // Caught first, because NormaliserValeur would strip the only zero and then throw on the empty
    // text left.
    if (texte.isEmpty() || texte == QStringLiteral("0"))
        return regleDeLaCase(QStringLiteral("1"));
    const int valeur = NormaliserValeur(texte, PositionMax);
    if (valeur < PositionMin)
        return regleDeLaCase(QStringLiteral("1"));
    // The value is between 1 and 256 here, so one less fits the byte.
    return {QString::number(valeur), valeur, uint8_t(valeur - 1)};
}
