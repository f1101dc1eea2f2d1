#pragma once
// Reads whole numbers and skips lines in a text held in memory, by the rules
// of the palette and colour files.
//
// - A number: the characters with codes 0 to 32 are skipped first, line ends
//   included; the run up to the next such character or the end must be an
//   optional "+" or "-" followed by decimal digits, else the error
//   "Saisie numérique incorrecte". At the end of the text a number reads 0.
//   A run of more digits than 32 bits hold keeps its low 32 bits in two's
//   complement, as every reader of these files only keeps the low 8 bits.
// - A line ends at a CR (with a LF right after it belonging to it) or at a
//   LF alone, so files edited on Linux read line by line too. Skipping a line
//   at the end of the text does nothing.
#include <QByteArray>
#include <cstdint>

class LecteurTexte {
public:
    explicit LecteurTexte(QByteArray texte) : texte_(std::move(texte)) {}

    int32_t lireEntier();
    void sauterLigne();
    bool fin() const { return position_ >= texte_.size(); }

private:
    uint8_t courant() const { return uint8_t(texte_[position_]); }

    QByteArray texte_;
    qsizetype position_ = 0;
};
