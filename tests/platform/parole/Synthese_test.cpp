// Speech made on this computer: the WAV layout, and a name really said.
#include "platform/parole/Synthese.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Little-endian words of a file, read with a bounds check.
uint32_t mot(const QByteArray &o, qsizetype i, int octets)
{
    uint32_t v = 0;
    for (int k = octets - 1; k >= 0; --k)
        v = (v << 8) | uint8_t(o.at(i + k));
    return v;
}
uint32_t mot32(const QByteArray &o, qsizetype i) { return mot(o, i, 4); }
uint16_t mot16(const QByteArray &o, qsizetype i) { return uint16_t(mot(o, i, 2)); }

TEST(Synthese, aWavFileHoldsItsSamplesBehindAHeaderWithTheirSizes)
{
    const std::vector<int16_t> echantillons{0, -1, 32767, -32768};
    const QByteArray o = fichierWav(echantillons, 22050);
    ASSERT_EQ(o.size(), 44 + 8);
    EXPECT_EQ(o.left(4), "RIFF");
    EXPECT_EQ(mot32(o, 4), 36u + 8u);
    EXPECT_EQ(o.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(mot32(o, 16), 16u);
    EXPECT_EQ(mot16(o, 20), 1) << "PCM";
    EXPECT_EQ(mot16(o, 22), 1) << "mono";
    EXPECT_EQ(mot32(o, 24), 22050u);
    EXPECT_EQ(mot32(o, 28), 44100u);
    EXPECT_EQ(mot16(o, 32), 2);
    EXPECT_EQ(mot16(o, 34), 16);
    EXPECT_EQ(o.mid(36, 4), "data");
    EXPECT_EQ(mot32(o, 40), 8u);
    for (size_t i = 0; i < echantillons.size(); ++i)
        EXPECT_EQ(int16_t(mot16(o, 44 + qsizetype(2 * i))), echantillons[i]);
}

// A child's name said in French is a short, audible WAV file; nothing to
// say gives nothing.
TEST(Synthese, aNameIsSaidIntoAShortAudibleWavFile)
{
    const QByteArray o = direEnWav(QStringLiteral("Inès"));
    ASSERT_GE(o.size(), 44);
    EXPECT_EQ(o.left(4), "RIFF");
    EXPECT_EQ(mot32(o, 40), uint32_t(o.size() - 44));
    const double secondes = double(mot32(o, 40)) / mot32(o, 28);
    EXPECT_GT(secondes, 0.2);
    EXPECT_LT(secondes, 3.0);
    int fort = 0;
    for (qsizetype i = 44; i + 1 < o.size(); i += 2)
        fort = std::max(fort, std::abs(int(int16_t(mot16(o, i)))));
    EXPECT_GT(fort, 1000) << "heard, not silence";
    EXPECT_TRUE(direEnWav(QStringLiteral("  ")).isEmpty());
}

} // namespace
