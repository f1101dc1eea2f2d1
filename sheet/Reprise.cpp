/*
 * Keeps recovery copies of pictures on disk and brings them back. Writing lays out a header, the
 * picture's path and the encoded bitmap, then a checksum over all three; reading checks length and
 * checksum before it interprets any field. A damaged copy surfaces as an Erreur, which the store's
 * reading methods catch to rename the file and carry on. The file name derives from the absolute
 * path alone, so writing, reading and erasing meet on the same file without an index.
 */
#include "sheet/Reprise.h"

#include "platform/codecs/LecteurOctets.h"
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/codecs/bmp/LectureBitmap.h"
#include "platform/codecs/bmp/Octets.h"
#include "platform/systeme/Chemins.h"
#include "platform/systeme/DossierPrive.h"
#include "platform/systeme/Fichiers.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <limits>
#include <sys/stat.h>

namespace {

constexpr char Signature[] = "ZINNAREP";
constexpr size_t TailleSignature = 8;
constexpr uint32_t Version = 2;
constexpr uint32_t VersionSansInode = 1;
constexpr uint32_t DrapeauVlx = 1;
// 8 + 4 + 4 + 8 + 8 + 4 + 8 bytes; version 2 adds the 8 of the inode, which makes 52.
constexpr size_t TailleEnteteMin = 44; // a version 1 header
constexpr size_t TailleEmpreinte = 32;
constexpr auto Hachage = QCryptographicHash::Sha256;
const QString Prefixe = QStringLiteral("reprise-");
const QString Extension = QStringLiteral(".zrp");
const QString Ecartee = QStringLiteral(".endommagee");
// The atomic writer's temporary files: the target's name, ".~", the writing
// process's id, "-" and a number.
const QString MarqueTemporaire = QStringLiteral(".~");

void ajouterU64(std::vector<uint8_t> &sortie, uint64_t v)
{
    ajouterU32(sortie, uint32_t(v));
    ajouterU32(sortie, uint32_t(v >> 32));
}

uint64_t lireU64(LecteurOctets &lecteur)
{
    // Read in a statement of its own: the operands of | have no fixed order of evaluation, and the
    // low half comes first in the file.
    const uint64_t bas = lecteur.u32();
    return bas | (uint64_t(lecteur.u32()) << 32);
}

std::span<const uint8_t> octetsDe(const QByteArray &texte)
{
    return {reinterpret_cast<const uint8_t *>(texte.constData()), size_t(texte.size())};
}

QByteArrayView vue(std::span<const uint8_t> octets)
{
    return {reinterpret_cast<const char *>(octets.data()), qsizetype(octets.size())};
}

Erreur endommage(const QString &fichier) { return Erreur(Textes::ImpossibleOuvrir.arg(fichier)); }

// Renamed rather than removed: what it held can still be looked at.
void mettreDeCote(const QString &fichier)
{
    QString cible = fichier + Ecartee;
    // exists() follows links and is false for a dangling one, hence the second test, which keeps
    // that name from being chosen.
    for (int n = 2; QFileInfo::exists(cible) || QFileInfo(cible).isSymLink(); ++n)
        cible = fichier + Ecartee + QString::number(n);
    // The new name no longer ends in .zrp, so plusRecente() does not list it again.
    QFile::rename(fichier, cible);
}

} // namespace

SourceReprise decrireSource(const QString &chemin)
{
    SourceReprise source;
    source.chemin = QFileInfo(chemin).absoluteFilePath();
    source.vlx = estImageVlx(source.chemin);
    struct stat etat {};
    // A missing file, a folder or a device leaves taille at -1, the mark that both comparisons
    // below test.
    if (::stat(QFile::encodeName(source.chemin).constData(), &etat) == 0 && S_ISREG(etat.st_mode)) {
        source.taille = int64_t(etat.st_size);
        source.modification = int64_t(etat.st_mtim.tv_sec) * 1'000'000'000 + etat.st_mtim.tv_nsec;
        source.inode = uint64_t(etat.st_ino);
    }
    return source;
}

bool sourceInchangee(const SourceReprise &source)
{
    // Without the size test, a picture that had no file and still has none would compare equal and
    // pass for unchanged.
    return source.taille >= 0 && decrireSource(source.chemin) == source;
}

bool sourceReecrite(const SourceReprise &source)
{
    const SourceReprise maintenant = decrireSource(source.chemin);
    return maintenant.taille >= 0 && maintenant != source;
}

QString MagasinReprise::fichier(const QString &chemin) const
{
    // The first 8 bytes of the hash give 16 hexadecimal digits, so the name has a fixed length
    // however long the path is.
    const QByteArray cle = QCryptographicHash::hash(QFileInfo(chemin).absoluteFilePath().toUtf8(), Hachage);
    return QDir(dossier_).filePath(Prefixe + QString::fromLatin1(cle.left(8).toHex()) + Extension);
}

void MagasinReprise::ecrire(const SourceReprise &source, const Bitmap &image) const
{
    const QByteArray chemin = source.chemin.toUtf8();
    // Measured in UTF-8 bytes, as stored: lireReprise() refuses an empty or longer path, so such a
    // copy could not be read back.
    if (chemin.isEmpty() || chemin.size() > CheminRepriseMax)
        throw Erreur(Textes::ImpossibleCreer.arg(source.chemin));
    const std::vector<uint8_t> bitmap = encoderBitmap(image);
    std::vector<uint8_t> entete(Signature, Signature + TailleSignature);
    ajouterU32(entete, Version);
    ajouterU32(entete, source.vlx ? DrapeauVlx : 0);
    // A size of -1 is stored as all ones and becomes -1 again through the cast in lireReprise().
    ajouterU64(entete, uint64_t(source.taille));
    ajouterU64(entete, uint64_t(source.modification));
    ajouterU64(entete, source.inode);
    ajouterU32(entete, uint32_t(chemin.size()));
    ajouterU64(entete, bitmap.size());
    QCryptographicHash empreinte(Hachage);
    // Same pieces in the same order as they are written below, since the reader hashes them as one
    // block.
    empreinte.addData(vue(entete));
    empreinte.addData(chemin);
    empreinte.addData(vue(bitmap));
    const QByteArray somme = empreinte.result();
    preparerDossierPrive(dossier_);
    ecrireFichierDurable(fichier(source.chemin), {entete, octetsDe(chemin), bitmap, octetsDe(somme)});
}

std::optional<Reprise> lireReprise(const QString &fichier)
{
    // The extra 1024 bytes leave room for the header (52) and the checksum (32).
    const std::optional<Octets> octets = lireFichierPrive(fichier, TailleFichierMax + CheminRepriseMax + 1024);
    if (!octets)
        return std::nullopt;
    const std::span<const uint8_t> tout(octets->data(), octets->size());
    // At least 44 + 32 = 76 bytes, which also keeps the subtraction below from wrapping.
    if (tout.size() < TailleEnteteMin + TailleEmpreinte)
        throw endommage(fichier);
    const size_t finDonnees = tout.size() - TailleEmpreinte;
    const QByteArray attendue = QCryptographicHash::hash(vue(tout.first(finDonnees)), Hachage);
    if (vue(tout.subspan(finDonnees)) != QByteArrayView(attendue))
        throw endommage(fichier);
    LecteurOctets lecteur(tout.first(finDonnees));
    try {
        if (vue(lecteur.octets(TailleSignature)) != QByteArrayView(Signature, TailleSignature))
            throw endommage(fichier);
        const uint32_t version = lecteur.u32();
        if (version != Version && version != VersionSansInode)
            throw endommage(fichier);
        Reprise reprise;
        reprise.source.vlx = (lecteur.u32() & DrapeauVlx) != 0;
        reprise.source.taille = int64_t(lireU64(lecteur));
        reprise.source.modification = int64_t(lireU64(lecteur));
        // A version 1 copy keeps the default inode, 0, and its next field is the path length.
        if (version == Version)
            reprise.source.inode = lireU64(lecteur);
        const uint32_t longueurChemin = lecteur.u32();
        const uint64_t longueurBitmap = lireU64(lecteur);
        // The path length is tested against what remains before it is subtracted, so the
        // difference cannot wrap. The equality then demands an exact fit: with 1000 bytes left and
        // a path of 20, the bitmap must be 980.
        if (longueurChemin == 0 || longueurChemin > CheminRepriseMax || longueurChemin > lecteur.reste()
            || longueurBitmap != lecteur.reste() - longueurChemin)
            throw endommage(fichier);
        reprise.source.chemin = QString::fromUtf8(vue(lecteur.octets(longueurChemin)));
        reprise.image = lireBitmap(lecteur.octets(size_t(longueurBitmap)));
        return reprise;
    } catch (const HorsLimites &) {
        throw endommage(fichier);
    }
}

std::optional<Reprise> MagasinReprise::plusRecente() const
{
    // QDir::Time puts the newest first, so the first copy that reads is the answer.
    const QFileInfoList fichiers = QDir(dossier_).entryInfoList({QStringLiteral("reprise-*.zrp")},
                                                                QDir::Files | QDir::System | QDir::Hidden, QDir::Time);
    for (const QFileInfo &info : fichiers) {
        try {
            // An empty result means the file is gone since the listing; the loop goes on to the
            // next one.
            if (std::optional<Reprise> reprise = lireReprise(info.filePath()))
                return reprise;
        } catch (const Erreur &) {
            mettreDeCote(info.filePath());
        }
    }
    return std::nullopt;
}

std::optional<Reprise> MagasinReprise::lire(const QString &chemin) const
{
    const QString nom = fichier(chemin);
    try {
        return lireReprise(nom);
    } catch (const Erreur &) {
        mettreDeCote(nom);
        return std::nullopt;
    }
}

void MagasinReprise::effacer(const QString &chemin) const { QFile::remove(fichier(chemin)); }

void MagasinReprise::nettoyerTemporaires() const
{
    const QStringList noms = QDir(dossier_).entryList({Prefixe + u'*' + Extension + MarqueTemporaire + u'*'},
                                                      QDir::Files | QDir::System | QDir::Hidden);
    for (const QString &nom : noms) {
        // For a name ending in ".zrp.~123-4" this leaves "123-4", and the part before the dash is
        // the process id.
        const QString apres = nom.mid(nom.lastIndexOf(MarqueTemporaire) + MarqueTemporaire.size());
        bool nombre = false;
        const qint64 processus = apres.section(u'-', 0, 0).toLongLong(&nombre);
        // Signal 0 sends nothing and only asks whether the process exists. Ids of 0 or less would
        // address process groups, and one too large for pid_t would change in the cast. Only ESRCH
        // proves the writer gone: EPERM means it runs under another user.
        if (nombre && processus > 0 && processus <= std::numeric_limits<pid_t>::max()
            && ::kill(pid_t(processus), 0) != 0 && errno == ESRCH)
            QFile::remove(QDir(dossier_).filePath(nom));
    }
}

QString nomRecupere(const QString &chemin)
{
    const QFileInfo info(chemin);
    // Only the last extension is split off: "a.b.vlx" gives "a.b (récupéré).vlx", and a name
    // without extension gets no trailing dot.
    const QString suffixe = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString base = info.absolutePath() + u'/' + info.completeBaseName();
    QString nom = base + QStringLiteral(" (récupéré)") + suffixe;
    for (int n = 2; QFileInfo::exists(nom) || QFileInfo(nom).isSymLink(); ++n)
        nom = base + QStringLiteral(" (récupéré %1)").arg(n) + suffixe;
    return nom;
}
