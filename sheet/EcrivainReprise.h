#pragma once
// Writes the recovery copies away from the GUI thread, so that colouring
// never waits for the disk: a request copies the sheet and returns at once; a
// worker thread writes the newest request it has, and a request made while it
// writes replaces any other still waiting. The two pictures (the one waiting,
// the one being written) swap their storage rather than being made anew, so a
// request costs one memory copy of the sheet, without the page faults of a
// fresh allocation of a large picture. A write that
// fails is dropped without a word: the child is never interrupted for a copy.
#include "sheet/Reprise.h"

#include <QThread>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

class EcrivainReprise {
public:
    explicit EcrivainReprise(MagasinReprise magasin);
    // Finishes the write under way and drops the one waiting.
    ~EcrivainReprise();
    EcrivainReprise(const EcrivainReprise &) = delete;
    EcrivainReprise &operator=(const EcrivainReprise &) = delete;

    const MagasinReprise &magasin() const { return magasin_; }

    // Asks for a copy of `image`, the picture of `source`.
    void demander(const SourceReprise &source, const Bitmap &image);
    // Drops the request waiting for `chemin`'s picture, waits for a write of
    // it under way, then removes its copy: a clean picture leaves nothing.
    void effacer(const QString &chemin);
    // Returns once every request made so far is on the disk (or failed).
    void terminer();

private:
    void boucle();

    MagasinReprise magasin_;
    std::mutex verrou_;
    std::condition_variable changement_;
    Reprise enAttente_;
    Reprise enEcriture_;
    bool demande_ = false;
    bool ecritureEnCours_ = false;
    bool arret_ = false;
    std::unique_ptr<QThread> fil_;
};
