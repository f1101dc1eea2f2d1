#pragma once
// Keeping the work of the picture on the sheet until its changes are dealt
// with: the picture's file as it was loaded (what its leaving and its copies
// compare with), the recovery copies of its changes, taken by the rule of
// CadenceReprise and written by the writer thread, and the end of the
// program, after which nothing removes a copy.
#include "sheet/CadenceReprise.h"
#include "sheet/EcrivainReprise.h"
#include "sheet/Reprise.h"

#include <QTimer>
#include <functional>
#include <memory>

class GardeTravail {
public:
    // How long a change may wait for its copy, and so the most a crash loses.
    static constexpr std::chrono::milliseconds DelaiReprise{2000};

    // `feuille` gives the sheet as it is when a copy is taken.
    explicit GardeTravail(std::function<const Bitmap &()> feuille,
                          CadenceReprise::Horloge horloge = CadenceReprise::horlogeSysteme());
    ~GardeTravail();
    GardeTravail(const GardeTravail &) = delete;
    GardeTravail &operator=(const GardeTravail &) = delete;

    // The copies are kept in `etat`; before this, none is written. The
    // temporary files that killed programs left there are removed.
    void fixerDossierEtat(const QString &etat);
    // Where the copies are kept; none before the state folder is given.
    const MagasinReprise *magasin() const;

    // A picture is on the sheet, read from the file `source` describes.
    void charge(const SourceReprise &source);
    const SourceReprise &source() const { return source_; }
    // Whether writing the sheet into `fichier` would go over someone else's
    // work: it is not the picture's file, or that file was written by
    // someone else since it was loaded.
    bool ecritParUnAutre(const QString &fichier) const;

    // The sheet changed: its copy is due by the rule of CadenceReprise.
    void changement();
    // The changes are dealt with (written, saved or dropped): the copy goes.
    void changementsTraites();
    // The program wrote the sheet into `fichier`: the copy goes, and that
    // file, as it is now, is the picture's from then on (the caller says
    // whether the list names it).
    void ecrit(const QString &fichier);
    // Removes the copy of the picture `chemin`, whose work is kept elsewhere.
    void effacerCopie(const QString &chemin);
    // The timer's end: a copy of the sheet, if some change is in none yet.
    void prendreCopie();

    // Keeps the work without a question: the changes no copy holds yet are
    // copied now, and every copy is on the disk when this returns.
    void garder();
    // The work was kept by garder() and nothing changed since.
    bool travailGarde() const { return travailGarde_; }
    // The program ends: from now on nothing removes a copy, whatever the
    // handlers still do on their way out.
    void finir() { finie_ = true; }

private:
    std::function<const Bitmap &()> feuille_;
    CadenceReprise cadence_;
    QTimer minuterie_;
    std::unique_ptr<EcrivainReprise> ecrivain_;
    SourceReprise source_;
    bool travailGarde_ = false;
    bool finie_ = false;
};
