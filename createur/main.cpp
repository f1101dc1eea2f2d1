// zinna-creer: "Créer un coloriage". With arguments, the command line for
// scripts (see LigneDeCommande.h); the error text goes to the error stream
// and the exit status is 1, 2 for a wrong command.
#include "createur/LigneDeCommande.h"
#include "platform/Erreur.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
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
    try {
        std::printf("%s\n", qUtf8Printable(executerCommande(commande)));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
