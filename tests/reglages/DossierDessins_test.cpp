// The one rule for where the drawings are, as the children's program and the
// page maker ask for them.
#include "reglages/DossierDessins.h"

#include <gtest/gtest.h>

namespace {

// Runs one table through the function that turns the account's folders, the Dessins setting and
// the chosen child into the folders to use. The setting moves only the drawings; the state folder
// stays in the account. A chosen child adds a subfolder to both. Each row also checks two flags,
// one for a folder set by the adult and one for the shelf.
TEST(DossierDessins, eachSettingAndAskerFindsItsFolder)
{
    Emplacements compte;
    compte.dessins = QStringLiteral("/home/cp/Images/ZINNABEL/");
    compte.etat = QStringLiteral("/home/cp/.local/state/zinnabel/");
    const Enfant lea{QStringLiteral("Léa"), QStringLiteral("Léa"), 0};
    // The home folder is passed in, so "~/Classe" gives "/home/cp/Classe/" whoever runs the test.
    const QString maison = QStringLiteral("/home/cp");
    const struct {
        const char *nom;
        QString dessins; // the Dessins setting
        bool enfants;    // Enfants lists children
        const Enfant *enfant;
        // Compared as exact text: a doubled slash is reduced to one and a final slash is added, so
        // "/srv/classe//dessins/" and "/srv/classe/dessins" both give "/srv/classe/dessins/".
        QString dossier;
        QString etat;
        bool deLAdulte;
        // True only when children are listed and none is chosen, with or without Dessins.
        bool etagere;
    } cas[] = {
        {"sans reglage", {}, false, nullptr, compte.dessins, compte.etat, false, false},
        {"Dessins", QStringLiteral("/srv/classe//dessins/"), false, nullptr, QStringLiteral("/srv/classe/dessins/"),
         compte.etat, true, false},
        {"Dessins sous la maison", QStringLiteral("~/Classe"), false, nullptr, QStringLiteral("/home/cp/Classe/"),
         compte.etat, true, false},
        {"Enfants, Lea choisie",
         {},
         true,
         &lea,
         compte.dessins + QStringLiteral("Léa/"),
         compte.etat + QStringLiteral("Léa/"),
         false,
         false},
        {"Dessins et Enfants, Lea choisie", QStringLiteral("/srv/classe/dessins"), true, &lea,
         QStringLiteral("/srv/classe/dessins/Léa/"), compte.etat + QStringLiteral("Léa/"), true, false},
        {"createur avec Enfants: l'etagere de la classe", QStringLiteral("/srv/classe/dessins"), true, nullptr,
         QStringLiteral("/srv/classe/dessins/"), compte.etat, true, true},
        {"createur avec Enfants, sans Dessins", {}, true, nullptr, compte.dessins, compte.etat, false, true},
        {"createur sans Enfants", QStringLiteral("/srv/classe/dessins"), false, nullptr,
         QStringLiteral("/srv/classe/dessins/"), compte.etat, true, false},
    };
    for (const auto &c : cas) {
        const DossiersDessins d = dossiersDessins(compte, c.dessins, maison, c.enfants, c.enfant);
        EXPECT_EQ(d.dossiers.dessins, c.dossier) << c.nom;
        EXPECT_EQ(d.dossiers.etat, c.etat) << c.nom;
        EXPECT_EQ(d.dossiers.dessinsDeLAdulte, c.deLAdulte) << c.nom;
        EXPECT_EQ(d.etagere, c.etagere) << c.nom;
    }
}

} // namespace
