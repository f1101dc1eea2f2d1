/*
 * Reads whole text files through a descriptor, and hands writing to ecrireFichier with the mode
 * that suits a shared or a private file. Failures on both sides get their wording from
 * messageErreurES. When a read throws, the Descripteur closes the file.
 */
#include "platform/codecs/texte/FichierTexte.h"

#include "platform/codecs/texte/ErreurES.h"
#include "platform/fichiers/Descripteur.h"
#include "platform/systeme/Fichiers.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

void lireTout(int fd, QByteArray &texte, const QString &nom)
{
    uint8_t bloc[4096];
    for (;;) {
        const ssize_t n = lireMorceau(fd, bloc);
        if (n < 0)
            leverErreurES(errno, nom);
        if (n == 0)
            return;
        // Tested before appending, so the text never exceeds the limit; exactly 16 MiB is still
        // accepted.
        if (texte.size() + n > TailleTexteMax)
            leverErreurES(EFBIG, nom);
        texte.append(reinterpret_cast<const char *>(bloc), qsizetype(n));
    }
}

// A text file's failures are named by the system's error, whatever the step.
std::string messageEchecTexte(const EchecEcriture &echec, const std::string &nom)
{
    return messageErreurES(echec.numero, QFile::decodeName(QByteArray::fromStdString(nom))).toStdString();
}

} // namespace

QByteArray lireFichierTexte(const QString &nom)
{
    Descripteur fichier(::open(QFile::encodeName(nom).constData(), O_RDONLY | O_CLOEXEC));
    if (!fichier.ouvert())
        leverErreurES(errno, nom);
    struct stat etat {};
    if (::fstat(fichier.fd(), &etat) != 0)
        leverErreurES(errno, nom);
    // Linux opens a folder for reading without complaint, so it is refused here, with the access
    // message.
    if (S_ISDIR(etat.st_mode))
        leverErreurES(EISDIR, nom);
    QByteArray texte;
    lireTout(fichier.fd(), texte, nom);
    // Closed by hand to test the result; fermer clears the descriptor, so the destructor does not
    // close it again.
    if (fichier.fermer() != 0)
        leverErreurES(errno, nom);
    return texte;
}

void ecrireFichierTexte(const QString &nom, const QByteArray &texte)
{
    ecrireFichier(nom, texte, ModeEcriture::Partage, messageEchecTexte);
}

void ecrireFichierPrive(const QString &nom, const QByteArray &octets)
{
    ecrireFichier(nom, octets, ModeEcriture::Prive, messageEchecTexte);
}
