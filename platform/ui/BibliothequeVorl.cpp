/*
 * Each call loads the library, resolves one function by name and runs it through a typed pointer.
 * Failure at either of the first two steps throws before anything is called.
 */
#include "platform/ui/BibliothequeVorl.h"

#include "platform/systeme/AppelsVorl.h"
#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"

#include <QLibrary>

namespace {

const QString NomBibliotheque = QStringLiteral("VorlWindows");

// The library stays loaded once found: the windows it shows live in it.
template <typename Fonction>
Fonction *fonction(const QString &dossierBibliotheque, const char *nom)
{
    // The folder and name are simply joined, so the folder must end with a separator; QLibrary
    // tries the platform's prefix and suffix.
    QLibrary bibliotheque(dossierBibliotheque + NomBibliotheque);
    if (!bibliotheque.load())
        throw Erreur(Textes::BibliothequeIntrouvable.arg(NomBibliotheque));
    const QFunctionPointer trouvee = bibliotheque.resolve(nom);
    if (!trouvee)
        throw Erreur(Textes::FonctionIntrouvable.arg(QLatin1String(nom), NomBibliotheque));
    // The cast is unchecked: Fonction must match the exported function's real signature.
    return reinterpret_cast<Fonction *>(trouvee);
}

} // namespace

void fenetreEcran(const QString &dossierBibliotheque, const Bitmap &image)
{
    fonction<AppelFenetreEcran>(dossierBibliotheque, "Fenetre_Ecran")(&image, 0);
}

void fenetreApropos(const QString &dossierBibliotheque, const TextesApropos &textes)
{
    auto *appel = fonction<AppelFenetreApropos>(dossierBibliotheque, "Fenetre_Apropos");
    // The UTF-8 temporaries live until this statement ends, so the pointers are valid only during
    // the call.
    appel(textes.produit.toUtf8().constData(), textes.version.toUtf8().constData(), textes.annees.toUtf8().constData(),
          textes.fichierAide.toUtf8().constData(), textes.programme.toUtf8().constData());
}
