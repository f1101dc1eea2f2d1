// The children's window: one button a child in the list's order, laid out
// left to right then top to bottom, driven by the mouse or the keys.
#include "enfants/forms/ChoixEnfant.h"
#include "platform/son/Lecteur.h"
#include "tests/support/DossiersXdg.h"

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace {

QList<Enfant> enfants(const QString &liste) { return lireEnfants(liste).enfants; }

const QString Cinq = QStringLiteral("Léa;Tom;Inès;Noé;Zoé");

// Runs `agir` once the window waits for a choice with the keyboard, and
// returns the choice.
std::optional<Enfant> choisirEn(ChoixEnfant &fenetre, const std::function<void()> &agir)
{
    QTimer::singleShot(0, &fenetre, [&] {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenetre));
        agir();
    });
    return fenetre.choisir();
}

void touche(int cle) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(cle)); }

} // namespace

TEST(ChoixEnfant, buttonsStandInTheListsOrderLeftToRightThenDown)
{
    ChoixEnfant fenetre(enfants(Cinq));
    fenetre.resize(800, 600);
    fenetre.show();
    const QList<BoutonEnfant *> &boutons = fenetre.boutons();
    ASSERT_EQ(boutons.size(), 5);
    ASSERT_EQ(fenetre.colonnes(), 3);
    QStringList noms;
    for (const BoutonEnfant *b : boutons)
        noms << b->enfant().nom;
    EXPECT_EQ(noms, Cinq.split(u';'));
    for (int i = 1; i < boutons.size(); ++i) {
        const QRect avant = boutons[i - 1]->geometry(), ici = boutons[i]->geometry();
        if (i % 3 == 0)
            EXPECT_GT(ici.top(), avant.bottom()) << i << " starts a new line";
        else
            EXPECT_TRUE(ici.left() > avant.right() && ici.top() == avant.top()) << i << " right of the one before";
        EXPECT_EQ(ici.size(), avant.size());
    }
    for (const BoutonEnfant *b : boutons)
        EXPECT_TRUE(fenetre.rect().contains(b->geometry()));
}

TEST(ChoixEnfant, keysAndClicksChooseAChild)
{
    // The keys typed in order, then what else the child does, if anything.
    struct Cas {
        const char *nom;
        std::vector<Qt::Key> touches;
        std::function<void(ChoixEnfant &)> ensuite;
        QString choisi; // empty: none
    };
    const Cas cas[] = {
        {"Return on the first, which has the focus", {Qt::Key_Return}, nullptr, QStringLiteral("Léa")},
        {"right, down, Enter", {Qt::Key_Right, Qt::Key_Down, Qt::Key_Enter}, nullptr, QStringLiteral("Zoé")},
        {"off the grid stays, then down to the last line",
         {Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_Return},
         nullptr,
         QStringLiteral("Noé")},
        {"a click",
         {},
         [](ChoixEnfant &f) { QTest::mouseClick(f.boutons()[2], Qt::LeftButton); },
         QStringLiteral("Inès")},
        {"typing chooses nothing, closing leaves without a child",
         {Qt::Key_T},
         [](ChoixEnfant &f) { f.close(); },
         QString()},
    };
    for (const Cas &c : cas) {
        ChoixEnfant fenetre(enfants(Cinq));
        const std::optional<Enfant> choisi = choisirEn(fenetre, [&] {
            for (const Qt::Key t : c.touches)
                touche(t);
            if (c.ensuite)
                c.ensuite(fenetre);
        });
        EXPECT_EQ(choisi ? choisi->nom : QString(), c.choisi) << c.nom;
        if (choisi) {
            EXPECT_EQ(choisi->dossier, c.choisi) << c.nom;
        }
    }
}

// A child's name is said when its button gets the focus (the first at the
// start, then where the arrows take it) or the pointer; never with the voice
// off.
TEST(ChoixEnfant, aButtonSaysItsChildsNameWhenFocusedOrPointed)
{
    const DossiersXdg xdg; // the names said go into a cache of the test's own
    const auto pointer = [](QWidget *bouton) {
        QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), bouton->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(bouton, &entree);
    };
    for (const bool voix : {true, false}) {
        lecteurSons().voix = voix;
        lecteurSons().dernier.clear();
        ChoixEnfant fenetre(enfants(Cinq));
        QStringList dits;
        choisirEn(fenetre, [&] {
            dits << lecteurSons().dernier;
            touche(Qt::Key_Right);
            dits << lecteurSons().dernier;
            pointer(fenetre.boutons()[4]);
            dits << lecteurSons().dernier;
            fenetre.close();
        });
        EXPECT_EQ(dits, voix ? QStringList({QStringLiteral("Léa"), QStringLiteral("Tom"), QStringLiteral("Zoé")})
                             : QStringList({QString(), QString(), QString()}))
            << voix;
    }
    lecteurSons().voix = true;
}
