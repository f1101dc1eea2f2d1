#include "platform/ui/BibliothequeVorl.h"

#include "platform/DossiersUtilisateur.h"
#include "platform/Erreur.h"
#include "platform/Textes.h"
#include "vorlwindows/VorlWindows.h"

#include <QLibrary>

namespace {

const QString NomBibliotheque = QStringLiteral("VorlWindows");

// The library stays loaded once found: the windows it shows live in it.
template <typename Fonction>
Fonction *fonction(const QString &repertoireProgramme, const char *nom)
{
    const QString dossier = emplacements(dossierDuProgramme(repertoireProgramme)).bibliotheque;
    QLibrary bibliotheque(dossier + NomBibliotheque);
    if (!bibliotheque.load())
        throw Erreur(Textes::BibliothequeIntrouvable.arg(NomBibliotheque));
    const QFunctionPointer trouvee = bibliotheque.resolve(nom);
    if (!trouvee)
        throw Erreur(Textes::FonctionIntrouvable.arg(QLatin1String(nom), NomBibliotheque));
    return reinterpret_cast<Fonction *>(trouvee);
}

} // namespace

void fenetreEcran(const QString &repertoireProgramme, const Bitmap &image)
{
    fonction<decltype(Fenetre_Ecran)>(repertoireProgramme, "Fenetre_Ecran")(&image, 0);
}

void fenetreApropos(const QString &repertoireProgramme, const TextesApropos &textes)
{
    auto *appel = fonction<decltype(Fenetre_Apropos)>(repertoireProgramme, "Fenetre_Apropos");
    appel(textes.produit.toUtf8().constData(), textes.version.toUtf8().constData(),
          textes.annees.toUtf8().constData(), textes.fichierAide.toUtf8().constData(),
          textes.programme.toUtf8().constData());
}
