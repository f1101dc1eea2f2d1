#pragma once
// The browsing list: the picture files of one folder, sorted by name in French
// order without regard to letter case, and the selected one. Its selected entry is the
// current picture; its full name is FichierCourant. The patterns and the
// name rules it goes with are those of platform/systeme/Chemins.h.
#include "platform/systeme/Chemins.h"

#include <QString>
#include <QStringList>

class ListeFichiers {
public:
    explicit ListeFichiers(QString motifs);

    // Points the list at a folder and reads its entries; the folder also
    // becomes the process's current folder. The selection is cleared.
    void pointerVersDossier(const QString &dossier);
    // Reads the entries again from the disk; the selection is cleared.
    void relire();
    // Patterns separated by semicolons, "*" and "?" as wildcards, letter case ignored.
    void fixerMotifs(const QString &motifs);

    const QString &dossier() const { return dossier_; }
    const QString &motifs() const { return motifs_; }
    const QStringList &entrees() const { return entrees_; }
    int selection() const { return selection_; }
    // Selects entry i (-1 or an index outside the list selects nothing).
    void selectionner(int i);
    // Selects the entry of the file `nom` (a path) when it is in the list's
    // folder and among the entries; returns false, selection unchanged, when not.
    bool selectionnerFichier(const QString &nom);
    // The folder, a separator, and the selected entry; empty without a selection.
    QString fichierCourant() const;

private:
    QString dossier_;
    QString motifs_;
    QStringList entrees_;
    int selection_ = -1;
};
