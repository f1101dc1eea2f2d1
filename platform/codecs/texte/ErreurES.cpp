/*
 * Chooses the French message for a system error number, looking at the disk only when a name was
 * not found, and throws it on request.
 */
#include "platform/codecs/texte/ErreurES.h"

#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"

#include <QFileInfo>
#include <cerrno>

namespace {
// A relative name is resolved against the current directory before its last part is removed.
bool dossierExiste(const QString &nom) { return QFileInfo(QFileInfo(nom).absolutePath()).isDir(); }
} // namespace

QString messageErreurES(int numero, const QString &nom)
{
    switch (numero) {
    case ENOENT: return dossierExiste(nom) ? Textes::FichierIntrouvable : Textes::NomFichierIncorrect;
    case ENOTDIR:
    case ENAMETOOLONG: return Textes::NomFichierIncorrect;
    case EMFILE:
    case ENFILE: return Textes::TropDeFichiers;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return Textes::AccesRefuse;
    case ENOSPC:
    case EDQUOT: return Textes::DisquePlein;
    // Unlisted errors, such as the EFBIG of a text too large, show their number.
    default: return Textes::ErreurES.arg(numero);
    }
}

void leverErreurES(int numero, const QString &nom) { throw Erreur(messageErreurES(numero, nom)); }
