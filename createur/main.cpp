// zinna-creer: "Créer un coloriage". Without arguments, its window, and with
// --fenetre [IMAGE] its window open on that picture (the desktop's "Open
// with"); with other arguments, the command line for scripts (see
// LigneDeCommande.h), where the error text goes to the error stream and the
// exit status is 1, 2 for a wrong command.
#include "createur/LigneDeCommande.h"
#include "createur/forms/Createur.h"
#include "platform/systeme/DossiersUtilisateur.h"
#include "platform/ui/Accessibles.h"
#include "platform/ui/ApplicationZinna.h"
#include "platform/valeurs/Erreur.h"
#include "reglages/Reglages.h"

#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <cstring>

namespace {

const char OptionFenetre[] = "--fenetre";

int fenetre(int argc, char **argv)
{
    ApplicationZinna application(argc, argv);
    installerInterfacesAccessibles();
    // The pages go where the children's program looks for them: with
    // children listed, onto the class shelf that each child's pick fills
    // its folder from.
    chargerReglagesSysteme();
    const QList<Enfant> enfants = enfantsDuCompte();
    const DossiersDessins dessins =
        reglerEmplacements(emplacements(QCoreApplication::applicationDirPath()), enfants, nullptr);
    QStringList noms;
    if (dessins.etagere)
        for (const Enfant &enfant : enfants)
            noms << enfant.nom;
    FenetreCreateur fenetre(dessins.dossiers.dessins, noms);
    // On a small screen (800 x 600) the window takes all of it, title bar
    // included, so that its bottom row is not below the screen's edge.
    constexpr QSize TailleFenetre(1100, 700);
    const QSize place = fenetre.screen()->availableSize();
    if (place.width() < TailleFenetre.width() || place.height() < TailleFenetre.height()) {
        fenetre.showMaximized();
    } else {
        fenetre.resize(TailleFenetre);
        fenetre.show();
    }
    // The picture to open: a picture that cannot be read says so in the
    // error box and leaves the window empty.
    if (const QString image = QCoreApplication::arguments().value(2); !image.isEmpty())
        executerProtege([&] { fenetre.ouvrirFichier(image); });
    return application.exec();
}

int ligneDeCommande(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    Commande commande;
    try {
        commande = lireCommande(QCoreApplication::arguments().mid(1));
    } catch (const Erreur &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    if (const QString avertissement = avertissementSortie(commande); !avertissement.isEmpty())
        std::fprintf(stderr, "%s\n", qUtf8Printable(avertissement));
    try {
        std::printf("%s\n", qUtf8Printable(executerCommande(commande)));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const bool avecFenetre = argc == 1 || (argc <= 3 && std::strcmp(argv[1], OptionFenetre) == 0);
    return avecFenetre ? fenetre(argc, argv) : ligneDeCommande(argc, argv);
}
