// Help requests from Qt's file dialogs, which have no help button of their own.
#include "platform/ui/DemandeAide.h"
#include "tests/support/Modales.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DemandeAide, fileDialogGetsAHelpButtonForItsContext)
{
    QTemporaryDir dossier;
    // No help pages beside the test program: the request falls back to the
    // contents page of the application's help file.
    fixerDossierAide(QCoreApplication::applicationDirPath() + QStringLiteral("/Aide"));
    const QString aide = QCoreApplication::applicationDirPath() + QStringLiteral("/Aide/zinnabel");
    fixerFichierAideApplication(QStringLiteral("Zinnabel.hlp"));
    CapteurUrl capteur;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &capteur, "ouvrir");

    QFileDialog dialogue(nullptr, QString(), dossier.path());
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    ajouterBoutonAide(dialogue, RubriqueAide::Enregistrer);
    auto *boutons = dialogue.findChild<QDialogButtonBox *>();
    ASSERT_NE(boutons, nullptr);
    QPushButton *bouton = boutons->button(QDialogButtonBox::Help);
    ASSERT_NE(bouton, nullptr);
    EXPECT_EQ(bouton->text(), QStringLiteral("Aide"));
    bouton->click();
    EXPECT_EQ(capteur.urls, QList<QUrl>{QUrl::fromLocalFile(aide + QStringLiteral("/index.html"))});
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}
