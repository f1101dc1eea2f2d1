#pragma once
// The main window on a folder of small pictures, with its dialogs scripted:
// the form tests of moving between pictures, saving and printing drive it
// through TForm1's commands and read back the files.
#include "platform/valeurs/Couleur.h"
#include "shell/forms/Dialogues.h"
#include "shell/forms/Fond.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

class QPrinter;

// Answers given in order; a question or dialog nobody scripted fails the test.
struct DialoguesScriptes : Dialogues {
    DialoguesScriptes() : Dialogues(nullptr) {}
    std::deque<bool> reponses;
    std::deque<std::optional<QString>> noms;
    std::deque<int> filtres;
    int questions = 0;
    QString pdf;               // where the printer writes, empty to cancel the print dialog
    QStringList remplacements; // the files asked about before being replaced

    bool questionSauvegarde() override;
    bool questionRemplacer(const QString &nom) override;
    std::optional<QString> enregistrer(const QString &, int &filtre) override { return suivant(filtre); }
    std::optional<QString> ouvrir(const QString &, int &filtre) override { return suivant(filtre); }
    bool choisirImprimante(QPrinter &imprimante) override;
    std::optional<QString> suivant(int &filtre);
};

// A main window on a folder of 6 x 4 pictures (the i-th one's top left pixel
// RGB(10 i, 0, 0)), entry `selection` loaded.
struct FenetreScriptee {
    QTemporaryDir dossier;
    TForm1 form;
    DialoguesScriptes *dialogues;

    explicit FenetreScriptee(const QStringList &fichiers, int selection = 0);
    QString chemin(const QString &nom) const;
    QString courant() const;
    // A press on the sheet at (3, 2) with the active colour.
    void colorier();
    // The message of the program's error the command raises; empty when none.
    QString erreurDe(void (TForm1::*commande)());
    // Answers to come: to the questions, then to the save dialogs (names
    // relative to the folder; nullptr cancels).
    void scripter(const std::vector<bool> &reponses, const std::vector<const char *> &noms);
};

// The bytes of every file under a folder, by path relative to it.
std::map<QString, std::vector<uint8_t>> contenus(const QString &dossier);
