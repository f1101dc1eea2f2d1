#include "sheet/Reduction.h"

#include "platform/bmp/LectureBitmap.h"
#include "platform/jpeg/LectureJpeg.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

struct Taille {
    int largeur;
    int hauteur;
};

// The size fitted into the square, the aspect ratio kept, never enlarged,
// never below one pixel.
Taille ajustee(Taille taille, int cote)
{
    if (taille.largeur <= cote && taille.hauteur <= cote)
        return taille;
    const int64_t largeurPleineHauteur = int64_t(cote) * taille.largeur / taille.hauteur;
    Taille resultat = largeurPleineHauteur <= cote
                          ? Taille{int(largeurPleineHauteur), cote}
                          : Taille{cote, int(int64_t(cote) * taille.hauteur / taille.largeur)};
    resultat.largeur = std::max(resultat.largeur, 1);
    resultat.hauteur = std::max(resultat.hauteur, 1);
    return resultat;
}

// Sums of blue, green and red over the blocks of one row of blocks.
void ajouterLigne(const Bitmap &image, int y, int bloc, std::vector<uint32_t> &sommes)
{
    const int colonnes = int(sommes.size() / 3);
    const uint8_t *ligne = image.ligne(y);
    for (int c = 0; c < colonnes; ++c) {
        uint32_t *s = &sommes[size_t(3 * c)];
        for (int x = c * bloc; x < (c + 1) * bloc; ++x) {
            if (image.octetsParPixel() == 3) {
                const uint8_t *p = ligne + 3 * x;
                s[0] += p[0], s[1] += p[1], s[2] += p[2];
            } else {
                const Couleur couleur = image.pixel(x, y);
                s[0] += couleur.bleu(), s[1] += couleur.vert(), s[2] += couleur.rouge();
            }
        }
    }
}

// `image` as a 24-bit picture whose pixels are the means of blocks of
// `bloc` x `bloc` pixels (the last ones of a row or column left out).
Bitmap moyennesDeBlocs(const Bitmap &image, int bloc)
{
    const int colonnes = std::max(1, image.largeur() / bloc), rangees = std::max(1, image.hauteur() / bloc);
    const int largeurBloc = std::min(bloc, image.largeur()), hauteurBloc = std::min(bloc, image.hauteur());
    const uint32_t pixelsParBloc = uint32_t(largeurBloc * hauteurBloc);
    Bitmap petite(colonnes, rangees, {}, Bitmap::Remplissage::Aucun);
    std::vector<uint32_t> sommes(size_t(3 * colonnes));
    for (int r = 0; r < rangees; ++r) {
        std::fill(sommes.begin(), sommes.end(), 0u);
        for (int y = r * hauteurBloc; y < (r + 1) * hauteurBloc; ++y)
            ajouterLigne(image, y, largeurBloc, sommes);
        uint8_t *sortie = petite.ligne(r);
        for (size_t i = 0; i < sommes.size(); ++i)
            sortie[i] = uint8_t((sommes[i] + pixelsParBloc / 2) / pixelsParBloc);
    }
    return petite;
}

// What each pixel of a line of `sortie` pixels takes from a line of `entree`
// pixels (at least as many): source pixel i spans [i * sortie, (i + 1) *
// sortie) and target pixel o spans [o * entree, (o + 1) * entree) on one
// scale, so the weights are whole numbers and each target's add up to `entree`.
struct Couverture {
    int premier = 0;
    std::vector<uint32_t> poids;
};

std::vector<Couverture> couvertures(int entree, int sortie)
{
    std::vector<Couverture> resultat(static_cast<size_t>(sortie));
    for (int o = 0; o < sortie; ++o) {
        const int64_t debut = int64_t(o) * entree, fin = int64_t(o + 1) * entree;
        Couverture &c = resultat[size_t(o)];
        c.premier = int(debut / sortie);
        for (int64_t i = c.premier; i * sortie < fin; ++i)
            c.poids.push_back(uint32_t(std::min(fin, (i + 1) * sortie) - std::max(debut, i * sortie)));
    }
    return resultat;
}

// One row of 24-bit pixels reduced along its length: per target pixel, the
// weighted sums of blue, green and red.
void reduireLigne(const uint8_t *ligne, const std::vector<Couverture> &colonnes, std::vector<uint64_t> &sommes)
{
    for (size_t o = 0; o < colonnes.size(); ++o) {
        const Couverture &c = colonnes[o];
        uint64_t b = 0, v = 0, r = 0;
        const uint8_t *p = ligne + 3 * c.premier;
        for (const uint32_t poids : c.poids) {
            b += poids * p[0], v += poids * p[1], r += poids * p[2];
            p += 3;
        }
        sommes[3 * o] = b, sommes[3 * o + 1] = v, sommes[3 * o + 2] = r;
    }
}

// A 24-bit picture reduced to `taille` (no larger than it), as a 32-bit one.
Bitmap reechantillonner(const Bitmap &source, Taille taille)
{
    FormatPixel format;
    format.bitsParPixel = 32;
    Bitmap resultat(taille.largeur, taille.hauteur, format, Bitmap::Remplissage::Aucun);
    const std::vector<Couverture> colonnes = couvertures(source.largeur(), taille.largeur);
    const std::vector<Couverture> rangees = couvertures(source.hauteur(), taille.hauteur);
    const uint64_t total = uint64_t(source.largeur()) * uint64_t(source.hauteur());
    std::vector<uint64_t> ligne(size_t(3 * taille.largeur)), cumul(ligne.size());
    // A source row on the edge between two target rows counts in both: it is
    // reduced along its length once.
    int derniere = -1;
    for (int y = 0; y < taille.hauteur; ++y) {
        std::fill(cumul.begin(), cumul.end(), uint64_t(0));
        const Couverture &c = rangees[size_t(y)];
        for (size_t k = 0; k < c.poids.size(); ++k) {
            const int rangee = c.premier + int(k);
            if (rangee != derniere)
                reduireLigne(source.ligne(rangee), colonnes, ligne);
            derniere = rangee;
            for (size_t i = 0; i < ligne.size(); ++i)
                cumul[i] += c.poids[k] * ligne[i];
        }
        uint8_t *sortie = resultat.ligne(y);
        for (int x = 0; x < taille.largeur; ++x) {
            for (int canal = 0; canal < 3; ++canal)
                sortie[4 * x + canal] = uint8_t((cumul[size_t(3 * x + canal)] + total / 2) / total);
            sortie[4 * x + 3] = 255;
        }
    }
    return resultat;
}

} // namespace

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

bool reductibleSansQt(std::string_view type) { return type == "JPG" || type == "BMP" || type == "VLX"; }

Bitmap reduireFichier(std::span<const uint8_t> octets, std::string_view type, int cote)
{
    if (type == "JPG")
        return reduire(lireJpegReduit(octets, cote), cote);
    return reduire(lireBitmap(octets), cote);
}

Bitmap reduire(const Bitmap &image, int cote)
{
    if (image.vide() || cote <= 0)
        return {};
    const Taille taille = ajustee({image.largeur(), image.hauteur()}, cote);
    // Blocks that bring the picture within twice the size first: averaging
    // whole blocks is cheaper than weighing every pixel, and a JPEG decoded at
    // its reduced scale is already near it.
    const int plusGrand = std::max(image.largeur(), image.hauteur());
    const int bloc = (plusGrand - 1) / (2 * std::min(cote, plusGrand)) + 1;
    if (bloc == 1 && image.octetsParPixel() == 3)
        return reechantillonner(image, taille);
    return reechantillonner(moyennesDeBlocs(image, bloc), taille);
}
