#include "sheet/EcrivainReprise.h"

#include "platform/Erreur.h"

#include <QDebug>

EcrivainReprise::EcrivainReprise(MagasinReprise magasin) : magasin_(std::move(magasin))
{
    fil_.reset(QThread::create([this] { boucle(); }));
    fil_->start(QThread::LowPriority);
}

EcrivainReprise::~EcrivainReprise()
{
    {
        const std::lock_guard garde(verrou_);
        arret_ = true;
        enAttente_.reset();
    }
    changement_.notify_all();
    fil_->wait();
}

void EcrivainReprise::demander(SourceReprise source, Bitmap image)
{
    {
        const std::lock_guard garde(verrou_);
        enAttente_ = Reprise{std::move(source), std::move(image)};
    }
    changement_.notify_all();
}

void EcrivainReprise::effacer(const QString &chemin)
{
    std::unique_lock garde(verrou_);
    if (enAttente_ && enAttente_->source.chemin == chemin)
        enAttente_.reset();
    changement_.wait(garde, [this] { return !ecritureEnCours_; });
    magasin_.effacer(chemin);
}

void EcrivainReprise::terminer()
{
    std::unique_lock garde(verrou_);
    changement_.wait(garde, [this] { return !ecritureEnCours_ && !enAttente_; });
}

void EcrivainReprise::boucle()
{
    std::unique_lock garde(verrou_);
    for (;;) {
        changement_.wait(garde, [this] { return arret_ || enAttente_; });
        if (arret_)
            return;
        Reprise reprise = std::move(*enAttente_);
        enAttente_.reset();
        ecritureEnCours_ = true;
        garde.unlock();
        try {
            magasin_.ecrire(reprise.source, reprise.image);
        } catch (const Erreur &erreur) {
            qWarning().noquote() << erreur.message();
        }
        garde.lock();
        ecritureEnCours_ = false;
        changement_.notify_all();
    }
}
