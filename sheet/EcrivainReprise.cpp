/*
 * One mutex and one condition variable carry the exchange between callers and the worker thread:
 * demander fills the waiting slot and raises demande_, then boucle swaps that slot with its own
 * and writes with the lock released. ecritureEnCours_ marks that unlocked stretch, so that effacer
 * and terminer can wait for its end.
 */
#include "sheet/EcrivainReprise.h"

#include "platform/systeme/FilDeFond.h"
#include "platform/valeurs/Erreur.h"

#include <QDebug>

EcrivainReprise::EcrivainReprise(MagasinReprise magasin) : magasin_(std::move(magasin))
{
    // Started in the body, once the flags and slots the loop reads are initialised.
    fil_.reset(QThread::create([this] {
        passerAuFond();
        boucle();
    }));
    fil_->start();
}

EcrivainReprise::~EcrivainReprise()
{
    {
        const std::lock_guard garde(verrou_);
        arret_ = true;
        demande_ = false;
    }
    changement_.notify_all();
    // The thread uses the members, so it must end before they are destroyed.
    fil_->wait();
}

void EcrivainReprise::demander(const SourceReprise &source, const Bitmap &image)
{
    {
        // The worker holds the lock only to swap the pictures, so the copy
        // made under it never waits for a write.
        const std::lock_guard garde(verrou_);
        enAttente_.source = source;
        enAttente_.image = image;
        demande_ = true;
    }
    changement_.notify_all();
}

void EcrivainReprise::effacer(const QString &chemin)
{
    std::unique_lock garde(verrou_);
    if (demande_ && enAttente_.source.chemin == chemin)
        demande_ = false;
    changement_.wait(garde, [this] { return !ecritureEnCours_; });
    // Still under the lock, so the worker cannot begin another write during the removal.
    magasin_.effacer(chemin);
}

void EcrivainReprise::terminer()
{
    std::unique_lock garde(verrou_);
    changement_.wait(garde, [this] { return !ecritureEnCours_ && !demande_; });
}

void EcrivainReprise::boucle()
{
    std::unique_lock garde(verrou_);
    for (;;) {
        changement_.wait(garde, [this] { return arret_ || demande_; });
        if (arret_)
            return;
        std::swap(enAttente_, enEcriture_);
        demande_ = false;
        ecritureEnCours_ = true;
        garde.unlock();
        try {
            magasin_.ecrire(enEcriture_.source, enEcriture_.image);
        } catch (const Erreur &erreur) {
            qWarning().noquote() << erreur.message();
        }
        garde.lock();
        ecritureEnCours_ = false;
        changement_.notify_all();
    }
}
