// Keeping the child's work whatever ends the program: the sheet's changes and
// their dealing with, told to the work-keeping, and the ends the system asks
// for (a signal, the session's end), which keep the work without a question.
#include "globales/Globales.h"
#include "platform/ui/VueImage.h"
#include "platform/valeurs/Erreur.h"
#include "shell/forms/Fond.h"

#include <QCoreApplication>

void TForm1::changement()
{
    ImageModifiee = true;
    travail.changement();
}

void TForm1::changementsTraites()
{
    ImageModifiee = false;
    travail.changementsTraites();
}

void TForm1::garderSansQuestion()
{
    if (ImageModifiee && estImageVlx(FichierCourant())) {
        try {
            ecritureSilencieuse();
            changementsTraites();
        } catch (const Erreur &) {
            // a drawing that cannot be written is kept as a recovery copy
        }
    }
    travail.garder();
}

void TForm1::terminerSession()
{
    garderSansQuestion();
    travail.finir();
    QCoreApplication::exit(0);
}

// A write that failed while quitting may fail at every attempt (a full
// disk): the child's colouring then stays in its recovery copy, which the
// next start resumes, and the program may end.
void TForm1::finirMalgreErreur()
{
    travail.garder();
    travail.finir();
}
