#include "platform/codecs/ico/ImageIcone.h"

#include "platform/codecs/LecteurOctets.h"
#include "platform/codecs/bmp/EnteteBitmap.h"
#include "platform/codecs/bmp/LectureBitmap.h"
#include "platform/codecs/bmp/Octets.h"
#include "platform/codecs/ico/RepertoireIcone.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"

#include <QImage>
#include <algorithm>

namespace {

// Icon images are at most 256 pixels wide; larger claims are damage, and
// would only be cut to the icon's size after a long decoding.
constexpr uint32_t CoteMax = 1024;

[[noreturn]] void refuser() { throw Erreur(Textes::ImageBitmapIncorrecte); }

uint8_t melanger(uint8_t canal, int alpha) { return uint8_t((canal * alpha + 255 * (255 - alpha) + 127) / 255); }

Couleur surBlanc(Couleur c, int alpha)
{
    return Couleur::rgb(melanger(c.rouge(), alpha), melanger(c.vert(), alpha), melanger(c.bleu(), alpha));
}

// The width and height of a PNG file, after its signature and the length and
// type of its header chunk.
void verifierTaillePng(std::span<const uint8_t> donnees)
{
    LecteurOctets l(donnees);
    l.aller(16);
    const uint32_t largeur = l.u32GrosBoutiste(), hauteur = l.u32GrosBoutiste();
    if (largeur > CoteMax || hauteur > CoteMax)
        refuser();
}

void dessinerPng(std::span<const uint8_t> donnees, Bitmap &toile)
{
    verifierTaillePng(donnees);
    QImage image;
    const auto octets =
        QByteArray::fromRawData(reinterpret_cast<const char *>(donnees.data()), qsizetype(donnees.size()));
    if (!image.loadFromData(octets, "PNG"))
        return;
    image = image.convertToFormat(QImage::Format_ARGB32);
    const int largeur = std::min(image.width(), toile.largeur()), hauteur = std::min(image.height(), toile.hauteur());
    for (int y = 0; y < hauteur; ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < largeur; ++x)
            toile.fixerPixel(x, y, surBlanc(Couleur::depuisQRgb(ligne[x]), qAlpha(ligne[x])));
    }
}

// The colour part of a bitmap image as a bitmap file of its own: a file
// header in front, and the height, which counts the mask too, halved.
std::vector<uint8_t> fichierCouleurs(std::span<const uint8_t> image)
{
    LecteurOctets l(image);
    const uint32_t tailleEntete = l.u32();
    if (tailleEntete < 40 || tailleEntete > image.size())
        refuser();
    const uint32_t largeur = l.u32();
    const int32_t hauteur = l.i32();
    if (largeur > CoteMax || hauteur < -int32_t(2 * CoteMax) || hauteur > int32_t(2 * CoteMax))
        refuser();
    l.sauter(2); // planes
    const int bits = l.u16();
    const uint32_t compression = l.u32();
    l.aller(32);
    const uint64_t couleurs = l.u32();
    uint64_t table = compression == 3 ? 12 : 0;
    if (bits <= 8)
        table = 4 * (couleurs ? couleurs : uint64_t(1) << bits);
    std::vector<uint8_t> fichier = {'B', 'M'};
    ajouterU32(fichier, 0);
    ajouterU32(fichier, 0);
    ajouterU32(fichier, uint32_t(std::min<uint64_t>(14 + tailleEntete + table, UINT32_MAX)));
    fichier.insert(fichier.end(), image.begin(), image.end());
    poserU32(fichier, 14 + 8, uint32_t(hauteur / 2));
    return fichier;
}

bool avecAlpha(const Bitmap &couleurs)
{
    if (couleurs.format().bitsParPixel != 32 || couleurs.format().avecMasques())
        return false;
    for (int y = 0; y < couleurs.hauteur(); ++y)
        for (int x = 0; x < couleurs.largeur(); ++x)
            if (couleurs.valeur(x, y) >> 24)
                return true;
    return false;
}

void dessinerBitmap(std::span<const uint8_t> donnees, Bitmap &toile)
{
    const std::vector<uint8_t> fichier = fichierCouleurs(donnees);
    const EnteteBitmap entete = lireEntete(fichier);
    const Bitmap couleurs = lireBitmap(fichier);
    const bool alpha = avecAlpha(couleurs);
    // The AND mask: 1-bit rows padded to 4 bytes, after the colour rows;
    // a set bit shows the screen (white here) through, XORed with the colour.
    const size_t ligneMasque = (size_t(entete.largeur) + 31) / 32 * 4;
    const size_t debutMasque = entete.debutPixels + entete.octetsParLigne * size_t(entete.hauteur);
    const bool masque = entete.compression == Compression::Aucune && debutMasque <= fichier.size()
                        && (fichier.size() - debutMasque) / ligneMasque >= size_t(entete.hauteur);
    const int largeur = std::min(couleurs.largeur(), toile.largeur()),
              hauteur = std::min(couleurs.hauteur(), toile.hauteur());
    LecteurOctets lecteurMasque(fichier);
    for (int y = 0; y < hauteur; ++y) {
        std::span<const uint8_t> ligne;
        if (masque) {
            lecteurMasque.aller(debutMasque
                                + (entete.hautEnBas ? size_t(y) : size_t(entete.hauteur - 1 - y)) * ligneMasque);
            ligne = lecteurMasque.octets(ligneMasque);
        }
        for (int x = 0; x < largeur; ++x) {
            Couleur c = couleurs.pixel(x, y);
            if (alpha)
                c = surBlanc(c, int(couleurs.valeur(x, y) >> 24));
            else if (masque && ((ligne[x >> 3] >> (7 - (x & 7))) & 1))
                c = Couleur{c.valeur ^ Blanc.valeur};
            toile.fixerPixel(x, y, c);
        }
    }
}

} // namespace

void dessinerImageIcone(std::span<const uint8_t> donnees, Bitmap &toile)
{
    try {
        if (estPng(donnees))
            dessinerPng(donnees, toile);
        else
            dessinerBitmap(donnees, toile);
    } catch (const HorsLimites &) {
        refuser();
    }
}
