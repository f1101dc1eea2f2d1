// Keeping the child's work whatever ends the program: a recovery copy of a
// changed sheet a moment after each change, and the ends the system asks for
// (a signal, the session's end), which keep the work without a question.
#include "globales/Globales.h"
#include "platform/Erreur.h"
#include "platform/ui/VueImage.h"
#include "sheet/EcrivainReprise.h"
#include "shell/forms/Fond.h"

#include <QCoreApplication>
#include <QTimer>

void TForm1::fixerDossierEtat(const QString &etat)
{
    reprise_ = std::make_unique<EcrivainReprise>(MagasinReprise(etat));
}

// Every change restarts the delay, so that a child colouring fast causes one
// copy when they pause rather than one per click.
// A change after the session's end was cancelled is work the close must
// deal with again.
void TForm1::feuilleModifiee()
{
    travailGardeEnFinDeSession_ = false;
    minuterieReprise->start();
}

void TForm1::ecrireCopieReprise()
{
    if (!reprise_ || !ImageModifiee || feuille->image().vide() || FichierCourant().isEmpty())
        return;
    if (!sourceReprise_)
        sourceReprise_ = decrireSource(FichierCourant());
    reprise_->demander(*sourceReprise_, feuille->image());
}

// Once the program is ending, the work is already kept; whatever the handlers
// still do on their way out must not remove it.
void TForm1::oublierReprise()
{
    if (finEnCours_)
        return;
    minuterieReprise->stop();
    if (reprise_ && sourceReprise_)
        reprise_->effacer(sourceReprise_->chemin);
    sourceReprise_.reset();
}

void TForm1::garderSansQuestion()
{
    travailGardeEnFinDeSession_ = true;
    if (!ImageModifiee)
        return;
    if (estImageVlx(FichierCourant())) {
        try {
            ecritureSilencieuse();
            ImageModifiee = false;
            oublierReprise();
            return;
        } catch (const Erreur &) {
            // a drawing that cannot be written is kept as a recovery copy
        }
    }
    minuterieReprise->stop();
    ecrireCopieReprise();
    if (reprise_)
        reprise_->terminer();
}

void TForm1::terminerSession()
{
    garderSansQuestion();
    finEnCours_ = true;
    QCoreApplication::exit(0);
}
