#pragma once
// Speech made on this computer by the espeak-ng library's French voice, a
// little slower and higher than its default so that a young child follows.
// The build says the shipped phrases with it and the program the names it
// only learns at run time (the children's), so both sound alike. Nothing
// goes to a network: the voice is the library's own data on the disk.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>

inline constexpr int VitesseParole = 130; // words a minute
inline constexpr int HauteurParole = 55;  // 0 to 100, the library's default 50

// A WAV file of 16-bit mono PCM samples at `frequence` Hz: the RIFF header,
// its "fmt " chunk of 16 bytes (format 1, channels, rate, bytes a second,
// bytes a sample, bits) and the "data" chunk, all little-endian.
QByteArray fichierWav(std::span<const int16_t> echantillons, int frequence);

// `texte` said in French, as a WAV file. Empty when it cannot be said: the
// library finds no voice data or no French voice, or says nothing. The
// library is set up at the first call and kept for the program's life; the
// call takes as long as the saying (tens of milliseconds for a name) and
// belongs to one thread.
QByteArray direEnWav(const QString &texte);
