// The window "Créer un coloriage": the page made on the worker thread and
// made again when a setting changes, the count of areas shown, and saving
// into the user's drawings, never over an existing drawing unasked.
#include "createur/TextesCreateur.h"
#include "createur/forms/Createur.h"
#include "platform/textes/Textes.h"
#include "tests/support/Outils.h"

#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class Createur : public ::testing::Test {
protected:
    QTemporaryDir dossier;
    QString dessins = dossier.filePath(QStringLiteral("Images/ZINNABEL/"));
    FenetreCreateur fenetre{dessins};
    QSignalSpy pret{&fenetre, &FenetreCreateur::coloriagePret};

    void SetUp() override
    {
        // Two ovals side by side: three areas.
        const QString photo = dossier.filePath(QStringLiteral("ovales.png"));
        ecrireTrace(photo, QSize(600, 300), 5, [](QPainter &peintre) {
            peintre.drawEllipse(30, 30, 250, 240);
            peintre.drawEllipse(320, 30, 250, 240);
        });
        fenetre.ouvrirFichier(photo);
        ASSERT_TRUE(pret.wait(60000));
    }

    QPushButton *bouton(const QString &texte)
    {
        for (QPushButton *b : fenetre.findChildren<QPushButton *>())
            if (b->text() == texte)
                return b;
        return nullptr;
    }

    // Saves under `nom`, answering the question to replace, if asked, with
    // `remplacer`; whether it was asked. The name and the question are two
    // modal windows, one after the other.
    bool enregistrer(const QString &nom, bool remplacer)
    {
        bool question = false;
        QTimer sonde;
        QObject::connect(&sonde, &QTimer::timeout, [&] {
            QWidget *modale = QApplication::activeModalWidget();
            if (auto *d = qobject_cast<QInputDialog *>(modale); d && d->isVisible()) {
                d->setTextValue(nom);
                d->accept();
            } else if (auto *b = qobject_cast<QMessageBox *>(modale); b && b->isVisible()) {
                question = true;
                for (QAbstractButton *choix : b->buttons())
                    if (choix->text() == (remplacer ? Textes::BoutonOui : Textes::BoutonNon))
                        choix->click();
            }
        });
        sonde.start(20);
        bouton(TextesCreateur::Enregistrer)->click();
        return question;
    }
};

TEST_F(Createur, laPageSuitLesReglages)
{
    EXPECT_EQ(fenetre.coloriage().zones, 3);
    bool compteMontre = false;
    for (QLabel *l : fenetre.findChildren<QLabel *>())
        compteMontre |= l->text() == QStringLiteral("3 zones à colorier");
    EXPECT_TRUE(compteMontre);

    const QImage fine = fenetre.coloriage().page;
    auto *epaisseur = fenetre.findChildren<QSlider *>().at(1);
    epaisseur->setValue(8);
    epaisseur->setValue(7); // during the work: made again once it ends
    ASSERT_TRUE(pret.wait(60000));
    EXPECT_FALSE(fenetre.calculEnCours());
    EXPECT_EQ(pret.count(), 2);
    EXPECT_NE(fenetre.coloriage().page, fine);
}

TEST_F(Createur, enregistrerDansMesDessins)
{
    EXPECT_FALSE(enregistrer(QStringLiteral("Deux ovales"), false));
    const QString fichier = dessins + QStringLiteral("Deux ovales.vlx");
    ASSERT_TRUE(QFile::exists(fichier));
    const QByteArray premier = [&] {
        QFile f(fichier);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    fenetre.findChildren<QSlider *>().at(1)->setValue(8);
    ASSERT_TRUE(pret.wait(60000));
    EXPECT_TRUE(enregistrer(QStringLiteral("deux OVALES"), false));
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), premier);
    f.close();
    EXPECT_TRUE(enregistrer(QStringLiteral("deux OVALES"), true));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_NE(f.readAll(), premier);
    EXPECT_FALSE(QFile::exists(dessins + QStringLiteral("deux OVALES.vlx")));
}

} // namespace
