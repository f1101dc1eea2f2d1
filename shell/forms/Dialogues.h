#pragma once
// The dialogs that the sheet's commands ask through. The program uses the
// real ones; tests put scripted answers in their place.
#include <QString>
#include <optional>

class QPrinter;
class QWidget;

class Dialogues {
public:
    explicit Dialogues(QWidget *parent) : parent_(parent) {}
    virtual ~Dialogues() = default;

    // "L'image a été modifiée, voulez-vous la sauvegarder ?": true for "&Oui".
    virtual bool questionSauvegarde();
    // Whether to replace an existing file that the forced extension named.
    virtual bool questionRemplacer(const QString &nom);
    // The save dialog preset with `nom`, opening on filter entry `filtre`
    // (0 or 1) and leaving there the entry chosen. Nothing when cancelled.
    virtual std::optional<QString> enregistrer(const QString &nom, int &filtre);
    // The open dialog in `dossier`, on filter entry `filtre` (0 to 7). A typed
    // name is returned even when no such file exists. Nothing when cancelled.
    virtual std::optional<QString> ouvrir(const QString &dossier, int &filtre);
    // The print dialog, offering at most copiesMax copies; false when
    // cancelled.
    virtual bool choisirImprimante(QPrinter &imprimante);
    std::optional<int> copiesMax; // set by the print command before it asks
    // A short message in an "Information" box.
    virtual void information(const QString &texte);
    // The error box of a write that failed while quitting, asking whether to
    // end all the same: true for "&Oui".
    virtual bool quitterMalgreErreur(const QString &message);

private:
    QWidget *parent_;
};
