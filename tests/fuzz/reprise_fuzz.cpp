// Reads arbitrary bytes as a recovery copy. The input is the file without
// its closing SHA-256, which is computed here, so that the header's lengths,
// the path and the bitmap are reached rather than stopped at the checksum.
// A copy or the program's error, never a crash, a read outside the data or a
// hang.
#include "platform/valeurs/Erreur.h"
#include "sheet/Reprise.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    static const QTemporaryDir dossier;
    static const QString fichier = dossier.filePath(QStringLiteral("reprise.zrp"));
    const QByteArrayView corps(reinterpret_cast<const char *>(donnees), qsizetype(taille));
    QFile sortie(fichier);
    if (!sortie.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    sortie.write(corps.data(), corps.size());
    sortie.write(QCryptographicHash::hash(corps, QCryptographicHash::Sha256));
    sortie.close();
    try {
        const std::optional<Reprise> reprise = lireReprise(fichier);
        if (!reprise)
            std::abort();
    } catch (const Erreur &) {}
    return 0;
}
