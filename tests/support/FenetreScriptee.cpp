/*
 * Runs the main window on a temporary folder with its dialogues answered from queues. A test fills
 * the queues, runs a command, then looks at the counters, the error text or the files left on
 * disk. Answers are used up in the order they were added, so they must match the order in which
 * the command asks.
 */
#include "tests/support/FenetreScriptee.h"

#include "globales/Globales.h"
#include "platform/codecs/bmp/EcritureBitmap.h"
#include "platform/systeme/Chemins.h"
#include "platform/ui/VueImage.h"
#include "platform/valeurs/Erreur.h"
#include "sheet/Conversion_Fichiers.h"
#include "tests/support/Outils.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QPrinter>
#include <gtest/gtest.h>

bool DialoguesScriptes::questionSauvegarde()
{
    ++questions;
    // A question the test did not foresee fails it, and the answer false lets the command finish.
    EXPECT_FALSE(reponses.empty());
    if (reponses.empty())
        return false;
    const bool r = reponses.front();
    reponses.pop_front();
    return r;
}

bool DialoguesScriptes::questionRemplacer(const QString &nom)
{
    remplacements << nom;
    // Draws on the same answers and the same count as the save question, so a script must
    // interleave the two kinds.
    return questionSauvegarde();
}

bool DialoguesScriptes::choisirImprimante(QPrinter &imprimante)
{
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(pdf);
    return !pdf.isEmpty();
}

std::optional<QString> DialoguesScriptes::suivant(int &filtre)
{
    EXPECT_FALSE(noms.empty());
    if (noms.empty())
        return std::nullopt;
    // Taken apart rather than copied whole: GCC's optimiser takes the copy of
    // an optional text for a read of an unset one.
    const bool annule = !noms.front().has_value();
    const QString nom = noms.front().value_or(QString());
    noms.pop_front();
    // With no filter scripted, the caller's value stays. A cancelled dialogue uses up its filter
    // too, which keeps the two queues in step.
    if (!filtres.empty()) {
        filtre = filtres.front();
        filtres.pop_front();
    }
    if (annule)
        return std::nullopt;
    return nom;
}

FenetreScriptee::FenetreScriptee(const QStringList &fichiers, int selection)
{
    auto d = std::make_unique<DialoguesScriptes>();
    // The form owns the dialogues after the move; this plain pointer is taken first and is valid
    // only as long as they are.
    dialogues = d.get();
    form.dialogues = std::move(d);
    for (int i = 0; i < fichiers.size(); ++i) {
        Bitmap image(6, 4);
        // The corner pixel tells the pictures apart: red is 0, 10, 20 for the first three files.
        // It wraps from the 27th, where 260 becomes 4.
        image.fixerPixel(0, 0, Couleur::rgb(uint8_t(10 * i), 0, 0));
        ecrireBitmap(image, chemin(fichiers[i]));
    }
    form.FileListBox1.pointerVersDossier(dossier.path());
    form.FileListBox1.selectionner(selection);
    // A negative selection leaves the sheet without a loaded picture.
    if (selection >= 0) {
        form.feuille->image() = *ConvertirFichier(form.FichierCourant());
        form.copie->image() = form.feuille->image();
        form.AfficherTitre(partieNom(form.FichierCourant()));
    }
    ImageModifiee = false;
}

QString FenetreScriptee::chemin(const QString &nom) const { return QDir(dossier.path()).absoluteFilePath(nom); }

QString FenetreScriptee::courant() const { return partieNom(form.FichierCourant()); }

void FenetreScriptee::colorier() { form.debut(Qt::LeftButton, QPoint(3, 2)); }

// An empty text means that no Erreur was thrown; other exceptions pass through to the test.
QString FenetreScriptee::erreurDe(void (TForm1::*commande)())
{
    try {
        (form.*commande)();
    } catch (const Erreur &e) {
        return e.message();
    }
    return {};
}

void FenetreScriptee::scripter(const std::vector<bool> &reponses, const std::vector<const char *> &noms)
{
    for (bool r : reponses)
        dialogues->reponses.push_back(r);
    // A null name stands for a cancelled dialogue. Names and answers are added behind those still
    // waiting.
    for (const char *n : noms)
        dialogues->noms.push_back(n ? std::optional<QString>(chemin(QString::fromUtf8(n))) : std::nullopt);
}

std::map<QString, std::vector<uint8_t>> contenus(const QString &dossier)
{
    std::map<QString, std::vector<uint8_t>> fichiers;
    QDirIterator it(dossier, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString nom = it.next();
        // Keys are relative to the folder, so contents taken before and after a command, or from
        // two folders, can be compared directly.
        fichiers[QDir(dossier).relativeFilePath(nom)] = lireOctets(nom);
    }
    return fichiers;
}
