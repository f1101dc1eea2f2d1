// The open and save dialogs of pictures, really open: the names of their
// filters, the entry they leave chosen, and nothing else they may change.
#include "platform/textes/Textes.h"
#include "shell/forms/Dialogues.h"
#include "tests/support/DossiersXdg.h"
#include "tests/support/Modales.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

QStringList entrees(const QComboBox *liste)
{
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i)
        textes.append(liste->itemText(i));
    return textes;
}

} // namespace

// Each name shows its pattern once; the entry chosen in the list comes back
// as its index in the filters, the one the next dialog opens on.
TEST(Dialogues, filterNamesShowTheirPatternOnceAndTheChoiceIsKept)
{
    DossiersXdg xdg;
    ASSERT_TRUE(xdg.valide());
    QTemporaryDir dossier;
    Dialogues dialogues(nullptr);
    const struct {
        const char *nom;
        std::function<std::optional<QString>(int &)> montrer;
        QStringList noms;
        int choix;
    } cas[] = {
        {"ouvrir",
         [&](int &filtre) { return dialogues.ouvrir(dossier.path(), filtre); },
         {QStringLiteral("Tout (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf;*.vlx)"),
          QStringLiteral("Fichier bitmap JPEG (*.jpg)"), QStringLiteral("Fichier bitmap JPEG (*.jpeg)"),
          QStringLiteral("Bitmaps Windows ou OS/2 (*.bmp)"), QStringLiteral("Ressource icône Windows 3.x/NT (*.ico)"),
          QStringLiteral("MétaFichiers amélioré de Windows (*.emf)"), QStringLiteral("MétaFichiers de Windows (*.wmf)"),
          QStringLiteral("Fichier bitmap Vorelund (*.vlx)")},
         6},
        {"enregistrer",
         [&](int &filtre) { return dialogues.enregistrer(dossier.filePath(QStringLiteral("x")), filtre); },
         {QStringLiteral("Bitmaps Windows ou OS/2 (*.bmp)"), QStringLiteral("Fichier bitmap Vorelund (*.vlx)")},
         1},
    };
    for (const auto &c : cas) {
        int filtre = 0;
        QStringList vus;
        QString ouvertSur;
        bool lectureSeule = false;
        std::optional<QString> nom;
        pendantModale([&] { nom = c.montrer(filtre); },
                      [&](QWidget *modale) {
                          auto *liste = modale->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
                          ASSERT_NE(liste, nullptr);
                          vus = entrees(liste);
                          ouvertSur = liste->currentText();
                          liste->setCurrentIndex(c.choix);
                          auto *dialogue = qobject_cast<QFileDialog *>(modale);
                          ASSERT_NE(dialogue, nullptr);
                          // Nothing in the folder is deleted, renamed or added but the file saved.
                          const auto *modele = dialogue->findChild<QFileSystemModel *>();
                          const auto *nouveauDossier =
                              dialogue->findChild<QToolButton *>(QStringLiteral("newFolderButton"));
                          lectureSeule =
                              modele && modele->isReadOnly() && nouveauDossier && !nouveauDossier->isEnabled();
                          dialogue->selectFile(dossier.filePath(QStringLiteral("dessin")));
                          static_cast<QDialog *>(dialogue)->accept();
                      });
        EXPECT_EQ(vus, c.noms) << c.nom;
        EXPECT_EQ(ouvertSur, c.noms.constFirst()) << c.nom;
        EXPECT_TRUE(nom.has_value()) << c.nom;
        EXPECT_TRUE(lectureSeule) << c.nom;
        EXPECT_EQ(filtre, c.choix) << c.nom;
        // The next dialog opens on the entry chosen.
        pendantModale([&] { c.montrer(filtre); },
                      [&](QWidget *modale) {
                          ouvertSur = modale->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))->currentText();
                          modale->close();
                      });
        EXPECT_EQ(ouvertSur, c.noms.at(c.choix)) << c.nom;
    }
}
