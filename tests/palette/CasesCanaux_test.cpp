/*
 * Checks how the text of a colour box settles into a number from 1 to 256 with the channel value
 * one below it, and how a text that is no integer throws instead.
 */
#include "palette/CasesCanaux.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"

#include <gtest/gtest.h>

namespace {
QString erreurDe(const QString &texte)
{
    try {
        regleDeLaCase(texte);
    } catch (const Erreur &e) {
        return e.message();
    }
    // An empty string means nothing was thrown, so a text wrongly accepted fails the comparison
    // with the expected message.
    return {};
}

TEST(CasesCanaux, theBoxSettlesBetweenOneAnd256)
{
    struct Cas {
        const char *texte;
        EtatCase attendu;
    };
    const Cas cas[] = {
        {"300", {QStringLiteral("256"), 256, 255}}, {"0300", {QStringLiteral("256"), 256, 255}},
        {"007", {QStringLiteral("7"), 7, 6}},       {"+12", {QStringLiteral("12"), 12, 11}},
        {"129", {QStringLiteral("129"), 129, 128}}, {"", {QStringLiteral("1"), 1, 0}},
        {"0", {QStringLiteral("1"), 1, 0}},         {"00", {QStringLiteral("1"), 1, 0}},
        {"-5", {QStringLiteral("1"), 1, 0}},        {"-0", {QStringLiteral("1"), 1, 0}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(regleDeLaCase(QString::fromUtf8(c.texte)), c.attendu);
    }
}

TEST(CasesCanaux, aTextThatIsNotAnIntegerIsRefusedWithItsText)
{
    // The last text is all digits but too large for a 32-bit int, so it is refused, whereas 300 is
    // brought down to 256.
    for (const char *texte : {"a", "-", "1a", " 5", "5 ", "$1F", "99999999999"}) {
        const QString t = QString::fromUtf8(texte);
        EXPECT_EQ(erreurDe(t), Textes::PasUnEntier.arg(t));
    }
}

TEST(CasesCanaux, normalisingRemovesASingleLeadingZero)
{
    // The bound given here is an upper one: 257 becomes 256 but -300 passes through, so raising
    // low numbers to 1 is left to regleDeLaCase.
    EXPECT_EQ(NormaliserValeur(QStringLiteral("007"), 256), 7);
    EXPECT_EQ(NormaliserValeur(QStringLiteral("257"), 256), 256);
    EXPECT_EQ(NormaliserValeur(QStringLiteral("-300"), 256), -300);
}
} // namespace
