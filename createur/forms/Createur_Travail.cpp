#include "createur/forms/Createur.h"

#include "createur/TextesCreateur.h"
#include "createur/forms/ImageAjustee.h"
#include "platform/valeurs/Erreur.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

void FenetreCreateur::parametresChanges()
{
    if (original_.isNull())
        return;
    // One piece of work at a time: a change during it is made once it ends.
    if (enCours_)
        aRefaire_ = true;
    else
        lancerCalcul();
}

void FenetreCreateur::lancerCalcul()
{
    enCours_ = true;
    aRefaire_ = false;
    progres->setValue(0);
    progres->setVisible(true);
    etat->setText(TextesCreateur::Calcul);
    // The window waits for its worker when it closes, so the results it
    // sends back always find it.
    travailleur_.start([this, image = original_, r = parametres()] {
        Coloriage c;
        QString erreur;
        try {
            c = creerColoriage(image, r, [this](int pourcent) {
                QMetaObject::invokeMethod(
                    progres, [this, pourcent] { progres->setValue(pourcent); }, Qt::QueuedConnection);
            });
        } catch (const std::exception &e) {
            erreur = QString::fromUtf8(e.what());
        }
        QMetaObject::invokeMethod(
            this, [this, c, erreur] { recevoir(c, erreur); }, Qt::QueuedConnection);
    });
}

void FenetreCreateur::recevoir(const Coloriage &c, const QString &erreur)
{
    enCours_ = false;
    if (aRefaire_) {
        lancerCalcul();
        return;
    }
    progres->setVisible(false);
    etat->clear();
    // A picture that gives no page leaves none to save or print.
    coloriage_ = c;
    vuePage->montrer(c.page);
    zones->setText(erreur.isEmpty() ? TextesCreateur::Zones.arg(TextesCreateur::nombreDeZones(c.zones)) : QString());
    enregistrer->setEnabled(erreur.isEmpty());
    imprimer->setEnabled(erreur.isEmpty());
    if (!erreur.isEmpty())
        throw Erreur(erreur);
    Q_EMIT coloriagePret();
}
