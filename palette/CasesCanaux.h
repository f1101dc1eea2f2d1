#pragma once
// The colour editor's number boxes: each holds one channel as its track-bar
// position, 1 to 256 for the channel values 0 to 255.
#include <QString>
#include <cstdint>

inline constexpr int PositionMin = 1;
inline constexpr int PositionMax = 256;

// The whole number of a box text, at most `limite`. An empty text counts as
// "0"; a text greater than the limit becomes the limit; then a leading "0" is
// removed and the text read. A whole number is an optional sign and decimal
// digits that fit 32 bits; any other text read is the error
// "'<text>' n'est pas une valeur entière correcte".
int NormaliserValeur(const QString &texte, int limite);

// What a box holding `texte` settles to, with its track bar and channel.
struct EtatCase {
    QString texte;
    int position = PositionMin;
    uint8_t canal = 0;

    friend bool operator==(const EtatCase &, const EtatCase &) = default;
};

// The box rule: an empty box, "0", or any value below 1 gives "1" and the
// channel 0; a value above 256 gives "256"; leading zeros go ("007" gives
// "7"). A text that is not a whole number throws, and the box, its track bar
// and the colour then stay as they were.
EtatCase regleDeLaCase(const QString &texte);
