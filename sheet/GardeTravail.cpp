/*
 * Times the recovery copies of the sheet and decides when they go. changement arms a one-shot
 * timer whose end runs prendreCopie, which hands the sheet to the writer thread;
 * changementsTraites disarms it and removes the copy. Both act on the picture in source_, so
 * charge has to be called for a new picture before its changes are reported.
 */
#include "sheet/GardeTravail.h"

GardeTravail::GardeTravail(std::function<const Bitmap &()> feuille, CadenceReprise::Horloge horloge)
    : feuille_(std::move(feuille)), cadence_(DelaiReprise, std::move(horloge))
{
    minuterie_.setSingleShot(true);
    QObject::connect(&minuterie_, &QTimer::timeout, &minuterie_, [this] { prendreCopie(); });
}

GardeTravail::~GardeTravail() = default;

void GardeTravail::fixerDossierEtat(const QString &etat)
{
    MagasinReprise magasin(etat);
    magasin.nettoyerTemporaires();
    ecrivain_ = std::make_unique<EcrivainReprise>(std::move(magasin));
}

const MagasinReprise *GardeTravail::magasin() const { return ecrivain_ ? &ecrivain_->magasin() : nullptr; }

void GardeTravail::charge(const SourceReprise &source)
{
    minuterie_.stop();
    cadence_.oublier();
    source_ = source;
}

// A sheet that no load described (nothing was ever read) has no one's work
// to compare with.
bool GardeTravail::ecritParUnAutre(const QString &fichier) const
{
    if (source_.chemin.isEmpty())
        return false;
    // The rewrite test runs only when the path is the picture's own.
    return decrireSource(fichier).chemin != source_.chemin || sourceReecrite(source_);
}

// A change after the work was kept is work the end must deal with again.
void GardeTravail::changement()
{
    travailGarde_ = false;
    const std::chrono::milliseconds attente = cadence_.changement();
    // A running timer is left alone, so steady colouring cannot keep pushing the copy back.
    if (!minuterie_.isActive())
        minuterie_.start(attente);
}

void GardeTravail::changementsTraites()
{
    if (finie_)
        return;
    minuterie_.stop();
    cadence_.oublier();
    effacerCopie(source_.chemin);
}

void GardeTravail::ecrit(const QString &fichier)
{
    // Must come first: it removes the copy of the old source_, which the next line replaces.
    changementsTraites();
    source_ = decrireSource(fichier);
}

void GardeTravail::effacerCopie(const QString &chemin)
{
    if (ecrivain_ && !chemin.isEmpty() && !finie_)
        ecrivain_->effacer(chemin);
}

void GardeTravail::prendreCopie()
{
    minuterie_.stop();
    if (!cadence_.enAttente())
        return;
    cadence_.copiePrise();
    const Bitmap &image = feuille_();
    if (ecrivain_ && !image.vide() && !source_.chemin.isEmpty())
        ecrivain_->demander(source_, image);
}

void GardeTravail::garder()
{
    // Requested before terminer, so that the wait covers this copy too.
    prendreCopie();
    if (ecrivain_)
        ecrivain_->terminer();
    travailGarde_ = true;
}
