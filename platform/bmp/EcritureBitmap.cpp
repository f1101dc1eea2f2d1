#include "platform/bmp/EcritureBitmap.h"

#include "platform/Erreur.h"
#include "platform/Textes.h"
#include "platform/bmp/Octets.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// The file written: the 14-byte file header ("BM", file size, 0, offset of the
// pixels), then either the 40-byte information header (compression 0, or 3
// with the red, green and blue masks after it) with a colour table of blue,
// green, red, 0 quadruples, or, for a picture read in the OS/2 form, the
// 12-byte header with blue, green, red triples. Rows bottom row first, padded
// with zeros to 4 bytes.
namespace {

struct Disposition {
    bool os2 = false;
    bool masques = false;
    size_t couleurs = 0;
    size_t octetsParLigne = 0;
    size_t debutPixels = 0;
};

Disposition disposer(const Bitmap &image)
{
    const FormatPixel &f = image.format();
    Disposition d;
    d.os2 = f.os2 && f.bitsParPixel != 16 && f.bitsParPixel != 32 && image.largeur() <= 0xFFFF
         && image.hauteur() <= 0xFFFF;
    d.masques = !d.os2 && !f.indexe() && f.bitsParPixel != 24 && f.avecMasques();
    if (f.indexe())
        d.couleurs = std::min(f.tableCouleurs.size(), size_t(1) << f.bitsParPixel);
    d.octetsParLigne = (size_t(image.largeur()) * size_t(f.bitsParPixel) + 31) / 32 * 4;
    d.debutPixels = 14 + (d.os2 ? 12 + 3 * d.couleurs : 40 + (d.masques ? 12 : 0) + 4 * d.couleurs);
    return d;
}

void ecrireEntetes(const Bitmap &image, const Disposition &d, std::vector<uint8_t> &sortie)
{
    const FormatPixel &f = image.format();
    const size_t taillePixels = d.octetsParLigne * size_t(image.hauteur());
    sortie.push_back('B');
    sortie.push_back('M');
    ajouterU32(sortie, uint32_t(d.debutPixels + taillePixels));
    ajouterU32(sortie, 0);
    ajouterU32(sortie, uint32_t(d.debutPixels));
    if (d.os2) {
        ajouterU32(sortie, 12);
        ajouterU16(sortie, uint32_t(image.largeur()));
        ajouterU16(sortie, uint32_t(image.hauteur()));
        ajouterU16(sortie, 1);
        ajouterU16(sortie, uint32_t(f.bitsParPixel));
        return;
    }
    ajouterU32(sortie, 40);
    ajouterU32(sortie, uint32_t(image.largeur()));
    ajouterU32(sortie, uint32_t(image.hauteur()));
    ajouterU16(sortie, 1);
    ajouterU16(sortie, uint32_t(f.bitsParPixel));
    ajouterU32(sortie, d.masques ? 3 : 0);
    ajouterU32(sortie, uint32_t(taillePixels));
    ajouterU32(sortie, uint32_t(f.resolutionX));
    ajouterU32(sortie, uint32_t(f.resolutionY));
    ajouterU32(sortie, uint32_t(d.couleurs));
    ajouterU32(sortie, 0);
    if (d.masques)
        for (uint32_t m : f.masques)
            ajouterU32(sortie, m);
}

void ecrireTable(const FormatPixel &f, const Disposition &d, std::vector<uint8_t> &sortie)
{
    for (size_t i = 0; i < d.couleurs; ++i) {
        const Couleur c = f.tableCouleurs[i];
        sortie.insert(sortie.end(), {c.bleu(), c.vert(), c.rouge()});
        if (!d.os2)
            sortie.push_back(0);
    }
}

void plier(const uint8_t *source, uint8_t *cible, int largeur, int bits)
{
    const int parOctet = 8 / bits;
    const uint8_t masque = uint8_t((1 << bits) - 1);
    for (int x = 0; x < largeur; ++x) {
        const int decalage = bits * (parOctet - 1 - x % parOctet);
        cible[x / parOctet] = uint8_t(cible[x / parOctet] | ((source[x] & masque) << decalage));
    }
}

// Calls `ecrire(octets, taille)` for each row, bottom row first, in the
// file's layout; rows of 8 bits or more are handed over as the picture holds
// them, with their zero padding apart when the picture's row is shorter.
template<typename Ecrire>
void parcourirLignes(const Bitmap &image, const Disposition &d, Ecrire ecrire)
{
    static const uint8_t zeros[4] = {};
    const int bits = image.format().bitsParPixel;
    const size_t utiles = bits < 8 ? d.octetsParLigne : size_t(image.largeur()) * size_t(image.octetsParPixel());
    std::vector<uint8_t> pliee(bits < 8 ? d.octetsParLigne : 0);
    for (int y = image.hauteur() - 1; y >= 0; --y) {
        if (bits < 8) {
            std::fill(pliee.begin(), pliee.end(), uint8_t(0));
            plier(image.ligne(y), pliee.data(), image.largeur(), bits);
        }
        ecrire(bits < 8 ? pliee.data() : image.ligne(y), utiles);
        if (d.octetsParLigne > utiles)
            ecrire(zeros, d.octetsParLigne - utiles);
    }
}

std::vector<uint8_t> entetesEtTable(const Bitmap &image, const Disposition &d)
{
    std::vector<uint8_t> sortie;
    sortie.reserve(d.debutPixels);
    ecrireEntetes(image, d, sortie);
    ecrireTable(image.format(), d, sortie);
    return sortie;
}

bool versLeDisque(QFile &fichier)
{
#ifdef Q_OS_WIN
    return FlushFileBuffers(reinterpret_cast<HANDLE>(_get_osfhandle(fichier.handle()))) != 0;
#else
    return ::fsync(fichier.handle()) == 0;
#endif
}

// The file a drawing goes to, and how. In a folder a class shares, the
// replacement through a new file would hand the drawing to whoever saved last
// (their user and group, not the class's) and is refused outright over
// another's file in a folder where only owners may rename (mode 1770): such a
// file is written over in place instead.
struct Cible {
    QString chemin;        // the name given, or the file the user's own link leads to
    bool surPlace = false; // written into rather than replaced
#ifndef Q_OS_WIN
    bool existe = false;
    struct stat etat {};   // the file as found before the write
#endif
};

#ifdef Q_OS_WIN

// A file marked read-only is not replaced, even by a user whom the system
// would let rename over it.
Cible cibleEcriture(const QString &nom)
{
    const QFileInfo info(nom);
    if (info.isFile() && !info.permission(QFileDevice::WriteOwner))
        throw Erreur(Textes::ImpossibleCreer.arg(nom));
    return {nom};
}

bool garderProprietaire(QSaveFile &, const Cible &) { return true; }

#else

bool aMoi(const struct stat &etat) { return etat.st_uid == ::geteuid(); }

// A symbolic link is followed only when it is the user's own: one another
// user planted in a shared folder would send the write into a file of their
// choosing, such as a classmate's private drawing. A file marked read-only is
// not replaced, even by a user whom the system would let rename over it (the
// owner of the folder, root).
Cible cibleEcriture(const QString &nom)
{
    const auto refus = [&] { return Erreur(Textes::ImpossibleCreer.arg(nom)); };
    Cible cible{nom};
    if (::lstat(QFile::encodeName(nom).constData(), &cible.etat) != 0)
        return cible;
    if (S_ISLNK(cible.etat.st_mode)) {
        if (!aMoi(cible.etat))
            throw refus();
        const QFileInfo lien(nom);
        cible.chemin = lien.canonicalFilePath().isEmpty() ? lien.symLinkTarget() : lien.canonicalFilePath();
        if (::lstat(QFile::encodeName(cible.chemin).constData(), &cible.etat) != 0)
            return cible;
        if (S_ISLNK(cible.etat.st_mode))
            throw refus();
    }
    cible.existe = true;
    if (!S_ISREG(cible.etat.st_mode))
        return cible;
    if ((cible.etat.st_mode & S_IWUSR) == 0)
        throw refus();
    cible.surPlace = !aMoi(cible.etat) || !QFileInfo(QFileInfo(cible.chemin).absolutePath()).isWritable();
    return cible;
}

// The replacement of the user's own file keeps its group and mode, so that a
// drawing of the class's group stays the class's. False when the group cannot
// be kept (the user is not of that group).
bool garderProprietaire(QSaveFile &fichier, const Cible &cible)
{
    if (!cible.existe)
        return true;
    struct stat nouveau {};
    if (::fstat(fichier.handle(), &nouveau) != 0)
        return false;
    return (nouveau.st_gid == cible.etat.st_gid || ::fchown(fichier.handle(), uid_t(-1), cible.etat.st_gid) == 0)
        && ::fchmod(fichier.handle(), cible.etat.st_mode & 0777) == 0;
}

#endif

// Writes through a new file renamed over the old one. False, with nothing
// changed, when the new file cannot be made or cannot keep the old one's
// owner and group.
bool remplacer(const Bitmap &image, const Cible &cible)
{
    QSaveFile fichier(cible.chemin);
    if (!fichier.open(QIODevice::WriteOnly) || !garderProprietaire(fichier, cible))
        return false;
    bool complet = true;
    const auto ecrire = [&](const uint8_t *octets, size_t taille) {
        complet = complet && fichier.write(reinterpret_cast<const char *>(octets), qint64(taille)) == qint64(taille);
    };
    if (!image.octetsOrigine().empty()) {
        ecrire(image.octetsOrigine().data(), image.octetsOrigine().size());
    } else {
        const Disposition d = disposer(image);
        const std::vector<uint8_t> entetes = entetesEtTable(image, d);
        ecrire(entetes.data(), entetes.size());
        parcourirLignes(image, d, ecrire);
    }
    if (!complet || !fichier.commit())
        throw Erreur(Textes::ErreurEcritureFlux);
    return true;
}

#ifdef Q_OS_WIN

bool ouvrirSurPlace(QFile &fichier, const Cible &cible)
{
    fichier.setFileName(cible.chemin);
    // Read and write: opened for writing alone, the file would be emptied at once.
    return fichier.open(QIODevice::ReadWrite);
}

bool reserver(QFile &, qint64) { return true; }

#else

// Opened without following a link, and only if it is still the file examined
// before: a link or another file slipped in meanwhile is refused.
bool ouvrirSurPlace(QFile &fichier, const Cible &cible)
{
    const int fd = ::open(QFile::encodeName(cible.chemin).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    if (!fichier.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    struct stat etat {};
    return ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && cible.existe && etat.st_dev == cible.etat.st_dev
        && etat.st_ino == cible.etat.st_ino;
}

// Takes the disk space of a longer new file before any old byte is changed,
// so that a full disk stops the write with the file as it was. A file system
// that cannot reserve space is written as it comes.
bool reserver(QFile &fichier, qint64 taille)
{
    const qint64 ancienne = fichier.size();
    if (taille <= ancienne)
        return true;
    const int erreur = ::posix_fallocate(fichier.handle(), off_t(ancienne), off_t(taille - ancienne));
    if (erreur == 0 || erreur == EOPNOTSUPP || erreur == ENOSYS)
        return true;
    fichier.resize(ancienne); // whatever part was taken is given back
    return false;
}

#endif

// Writes the file's new bytes over its old ones, keeping its owner, group and
// mode. This is weaker than the replacement through a new file: the bytes are
// all ready and the space they need is taken before the file is touched, and
// they are forced to the disk before returning, but a crash or an input/output
// error during the write itself leaves a damaged file, not the previous one.
void reecrireSurPlace(const Cible &cible, const QString &nom, const std::vector<uint8_t> &octets)
{
    QFile fichier;
    if (!ouvrirSurPlace(fichier, cible))
        throw Erreur(Textes::ImpossibleCreer.arg(nom));
    const qint64 taille = qint64(octets.size());
    const bool complet = reserver(fichier, taille)
                      && fichier.write(reinterpret_cast<const char *>(octets.data()), taille) == taille
                      && fichier.resize(taille) && fichier.flush() && versLeDisque(fichier);
    if (!complet)
        throw Erreur(Textes::ErreurEcritureFlux);
}

} // namespace

std::vector<uint8_t> encoderBitmap(const Bitmap &image)
{
    if (!image.octetsOrigine().empty())
        return image.octetsOrigine();
    const Disposition d = disposer(image);
    std::vector<uint8_t> sortie = entetesEtTable(image, d);
    sortie.reserve(d.debutPixels + d.octetsParLigne * size_t(image.hauteur()));
    parcourirLignes(image, d, [&](const uint8_t *octets, size_t taille) { sortie.insert(sortie.end(), octets, octets + taille); });
    return sortie;
}

void ecrireBitmap(const Bitmap &image, const QString &nom)
{
    if (image.vide())
        return;
    const Cible cible = cibleEcriture(nom);
    if (!cible.surPlace && remplacer(image, cible))
        return;
    if (!QFileInfo(cible.chemin).isFile())
        throw Erreur(Textes::ImpossibleCreer.arg(nom));
    reecrireSurPlace(cible, nom, encoderBitmap(image));
}
