#include "shell/forms/Programme.h"

#include "enfants/Enfants.h"
#include "palette/forms/Couleurs.h"
#include "palette/forms/PaletteAccessible.h"
#include "palette/forms/palette.h"
#include "platform/son/Lecteur.h"
#include "platform/systeme/Aide.h"
#include "platform/systeme/DossiersUtilisateur.h"
#include "platform/systeme/InstanceUnique.h"
#include "platform/systeme/SignauxFin.h"
#include "platform/textes/Textes.h"
#include "platform/ui/Accessibles.h"
#include "platform/ui/ApplicationZinna.h"
#include "platform/ui/Ecran.h"
#include "reglages/Reglages.h"
#include "replace/forms/Filtre.h"
#include "shell/Placement.h"
#include "shell/forms/Fond.h"
#include "shell/forms/Images.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

namespace {

// The voice and the sounds as the settings want them, from the shipped voice
// folder under the user's own and the administrator's; set before the
// children's window, which says the children's names.
void reglerSons()
{
    LecteurSons &lecteur = lecteurSons();
    lecteur.dossiers = dossiersVoix(emplacements(QCoreApplication::applicationDirPath()).livres);
    lecteur.voix = reglageOui(Textes::ValeurVoix);
    lecteur.sons = reglageOui(Textes::ValeurSons);
}

} // namespace

void relierPalette(TForm5 &palette, TForm1 &principale, TForm6 &couleurs)
{
    palette.suivre(&principale);
    palette.clavierPartage = [&principale](QKeyEvent *evenement) { return principale.toucheClavier(evenement); };
    QObject::connect(&palette, &TForm5::imagePrecedente, &principale, &TForm1::ImagePrecedente);
    QObject::connect(&palette, &TForm5::imageSuivante, &principale, &TForm1::ImageSuivante);
    QObject::connect(&couleurs, &TForm6::paletteValidee, &palette, &TForm5::ConstruirePastilles);
    QObject::connect(&couleurs, &TForm6::paletteValidee, &palette, &TForm5::direCouleurActive);
}

int executerProgramme(int argc, char **argv)
{
    VerrouInstance verrou;
    if (!verrou.acquerir(Textes::NomVerrouInstance))
        return 0;

    // The platform and the scale are for this program's application object
    // alone: the environment is put back once it exists.
    VariablesDeDemarrage variables;
    const QByteArray plateforme =
        plateformeGraphique(qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"));
    if (!plateforme.isEmpty())
        variables.fixer("QT_QPA_PLATFORM", plateforme);
    chargerReglagesSysteme();
    if (lireAgrandir())
        variables.fixer("QT_SCALE_FACTOR",
                        facteurQt(qgetenv("QT_SCALE_FACTOR"), echelleEcran(mesurerEcran(argc, argv))));
    ApplicationZinna application(argc, argv);
    variables.retablir();
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QCoreApplication::setApplicationName(Textes::Produit);
    fixerFichierAideApplication(Textes::AideZinna);
    installerInterfacesAccessibles({interfacePalette});

    reglerSons();
    TForm1 fenetre1;
    fenetre1.enfantsDuCompte = enfantsDuCompte();
    executerProtege([&] { fenetre1.creation(); });
    if (fenetre1.finDemandee())
        return 0;
    TForm6 fenetre6;
    executerProtege([&] { fenetre6.FormCreate(); });
    TForm7 fenetre7;
    executerProtege([&] { fenetre7.FormCreate(); });
    TForm5 fenetre5;
    relierPalette(fenetre5, fenetre1, fenetre6);
    executerProtege([&] { fenetre5.FormCreate(); });
    TForm3 fenetre3;
    executerProtege([&] { fenetre3.FormCreate(); });
    fenetre1.lierFenetres({&fenetre6, &fenetre7, &fenetre5, &fenetre3});

    // The end of the session (shutdown, logout) and the signals that end a
    // program keep the child's work without a question; no dialog may wait
    // for an answer there.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &fenetre1, &TForm1::garderSansQuestion);
    const SignauxFin signaux;
    QObject::connect(&signaux, &SignauxFin::finDemandee, &fenetre1, &TForm1::terminerSession);

    // The window covers the whole screen, above any panel, as the backdrop's
    // placement by the screen's size expects. Without a window manager the
    // geometry alone does it.
    fenetre1.setGeometry(QGuiApplication::primaryScreen()->geometry());
    montrerEnGrand(fenetre1);
    QApplication::exec();
    return 0;
}
