// What a screen reader or a switch tool finds in the program's windows: every
// control a child or an adult can use has a French name and its role, and
// the accessible press of our own picture and scroll buttons does what a
// click does.
#include "createur/forms/Createur.h"
#include "enfants/forms/ChoixEnfant.h"
#include "globales/Globales.h"
#include "palette/forms/BoutonDefilement.h"
#include "palette/forms/Couleurs.h"
#include "palette/forms/PaletteAccessible.h"
#include "palette/forms/palette.h"
#include "platform/ui/Accessibles.h"
#include "platform/ui/BoutonImage.h"
#include "platform/ui/VueImage.h"
#include "replace/forms/Echantillon.h"
#include "replace/forms/Filtre.h"
#include "shell/forms/Fond.h"
#include "shell/forms/Images.h"
#include "tests/support/FenetreScriptee.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The interfaces are installed before any window is made, as the program
// block does: Qt keeps the first interface it made for a control.
struct Installation {
    Installation() { installerInterfacesAccessibles({interfacePalette}); }
};

// The windows a child meets, as the program block makes them.
struct Fenetres {
    Installation installation;
    TForm1 principale;
    TForm5 palette;
    TForm6 couleurs;
    TForm3 restauration;
};

QAccessibleInterface *interfaceDe(QObject *objet) { return QAccessible::queryAccessibleInterface(objet); }

// What a screen reader says a control is. A list is read by its label (on
// Linux Qt gives a list's entry as its name, and its label as a relation).
QString nomLu(QAccessibleInterface *interface)
{
    if (interface->role() == QAccessible::ComboBox)
        for (const auto &[autre, relation] : interface->relations(QAccessible::Label))
            return autre->text(QAccessible::Name);
    return interface->text(QAccessible::Name);
}

QString nom(QObject *objet) { return nomLu(interfaceDe(objet)); }

bool interactif(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::ListItem:
    case QAccessible::Canvas: return true;
    default: return false;
    }
}

// Every control under `racine` that a hand can use, skipping those the window
// keeps hidden (the undo copy): those without a name, by class and object
// name.
void sansNom(QAccessibleInterface *racine, QStringList &manquants)
{
    for (int i = 0; i < racine->childCount(); ++i) {
        QAccessibleInterface *enfant = racine->child(i);
        auto *widget = qobject_cast<QWidget *>(enfant->object());
        if (widget && widget->isHidden())
            continue;
        if (interactif(enfant->role()) && nomLu(enfant).trimmed().isEmpty())
            manquants << QString::fromLatin1(enfant->object()->metaObject()->className()) + u' '
                             + enfant->object()->objectName();
        sansNom(enfant, manquants);
    }
}

struct Controle {
    const char *quoi;
    std::function<QObject *(Fenetres &)> controle;
    const char *nom;
    QAccessible::Role role;
};

const Controle Controles[] = {
    {"Menu1", [](Fenetres &f) { return f.principale.Menu1; }, "Image précédente", QAccessible::Button},
    {"menu2", [](Fenetres &f) { return f.principale.menu2; }, "Plein écran", QAccessible::Button},
    {"menu3", [](Fenetres &f) { return f.principale.menu3; }, "Annuler", QAccessible::Button},
    {"menu4", [](Fenetres &f) { return f.principale.menu4; }, "Couleurs", QAccessible::Button},
    {"menu5", [](Fenetres &f) { return f.principale.menu5; }, "Restaurer", QAccessible::Button},
    {"menu6", [](Fenetres &f) { return f.principale.menu6; }, "Ouvrir", QAccessible::Button},
    {"menu7", [](Fenetres &f) { return f.principale.menu7; }, "Enregistrer", QAccessible::Button},
    {"menu8", [](Fenetres &f) { return f.principale.menu8; }, "Imprimer", QAccessible::Button},
    {"menu9", [](Fenetres &f) { return f.principale.menu9; }, "Aide", QAccessible::Button},
    {"menu10", [](Fenetres &f) { return f.principale.menu10; }, "Quitter", QAccessible::Button},
    {"Menu11", [](Fenetres &f) { return f.principale.Menu11; }, "Image suivante", QAccessible::Button},
    {"logo", [](Fenetres &f) { return f.principale.Vorelund; }, "À propos de ZINNABEL", QAccessible::Button},
    {"sheet", [](Fenetres &f) { return f.principale.feuille; }, "Dessin à colorier", QAccessible::Canvas},
    {"main window", [](Fenetres &f) { return &f.principale; }, "ZINNABEL", QAccessible::Window},
    {"palette window", [](Fenetres &f) { return &f.palette; }, "Palette", QAccessible::Window},
    {"scroll back", [](Fenetres &f) { return f.palette.ToolButton1; }, "Couleurs précédentes", QAccessible::Button},
    {"scroll on", [](Fenetres &f) { return f.palette.ToolButton18; }, "Couleurs suivantes", QAccessible::Button},
    {"editor", [](Fenetres &f) { return &f.couleurs; }, "Couleurs", QAccessible::Dialog},
    {"editor grid", [](Fenetres &f) { return f.couleurs.Image1; }, "Grille des couleurs", QAccessible::List},
    {"palette list", [](Fenetres &f) { return f.couleurs.ComboBox1; }, "Palette :", QAccessible::ComboBox},
    {"transformations", [](Fenetres &f) { return f.couleurs.ComboBox2; }, "Modifier :", QAccessible::ComboBox},
    {"red bar", [](Fenetres &f) { return f.couleurs.TrackBar1; }, "Rouge :", QAccessible::Slider},
    {"blue box", [](Fenetres &f) { return f.couleurs.Edit3; }, "Bleu :", QAccessible::EditableText},
    {"open palette", [](Fenetres &f) { return f.couleurs.Button1; }, "Ouvrir...", QAccessible::Button},
    {"editor OK", [](Fenetres &f) { return f.couleurs.Button2; }, "OK", QAccessible::Button},
    {"restore dialog", [](Fenetres &f) { return &f.restauration; }, "Restauration", QAccessible::Dialog},
    {"restore picture", [](Fenetres &f) { return f.restauration.Image1; }, "Image où choisir la couleur à remplacer",
     QAccessible::Canvas},
    {"change colour", [](Fenetres &f) { return f.restauration.Button4; }, "Changer...", QAccessible::Button},
    {"maker's site", [](Fenetres &f) { return f.restauration.OutlookBtn1; }, "Site de VORELUND", QAccessible::Button},
    {"sample to replace", [](Fenetres &f) { return f.restauration.Shape1; },
     "Couleur à remplacer :", QAccessible::Client},
};

} // namespace

TEST(InterfacesAccessibles, eachControlHasItsFrenchNameAndRole)
{
    Fenetres f;
    for (const Controle &c : Controles) {
        QAccessibleInterface *interface = interfaceDe(c.controle(f));
        ASSERT_NE(interface, nullptr) << c.quoi;
        EXPECT_EQ(nomLu(interface), QString::fromUtf8(c.nom)) << c.quoi;
        EXPECT_EQ(interface->role(), c.role) << c.quoi;
    }
    // The children's window: a button a child, named after the child.
    ChoixEnfant enfants({{QStringLiteral("Léa"), QStringLiteral("lea"), 0}});
    EXPECT_EQ(interfaceDe(&enfants)->role(), QAccessible::Window);
    EXPECT_EQ(nom(enfants.boutons().constFirst()), QStringLiteral("Léa"));
    EXPECT_EQ(interfaceDe(enfants.boutons().constFirst())->role(), QAccessible::Button);
    // The toolbar's hints describe the buttons further.
    EXPECT_EQ(interfaceDe(f.principale.Menu11)->text(QAccessible::Description), QStringLiteral("IMAGE SUIVANTE"));
}

TEST(InterfacesAccessibles, noControlOfAWindowIsLeftWithoutAName)
{
    Fenetres f;
    const QTemporaryDir dessins;
    FenetreCreateur createur(dessins.path() + u'/');
    ChoixEnfant enfants(
        {{QStringLiteral("Léa"), QStringLiteral("lea"), 0}, {QStringLiteral("Tom"), QStringLiteral("tom"), 1}});
    for (QWidget *fenetre : std::initializer_list<QWidget *>{&f.principale, &f.palette, &f.couleurs, &f.restauration,
                                                             &createur, &enfants}) {
        QStringList manquants;
        sansNom(interfaceDe(fenetre), manquants);
        EXPECT_TRUE(manquants.isEmpty()) << fenetre->windowTitle().toStdString() << ": "
                                         << manquants.join(QStringLiteral(", ")).toStdString();
    }
}

// The swatches are named after the colours they show, and again after a
// scroll; two of one name are told apart by their rank.
TEST(InterfacesAccessibles, swatchesAreNamedAfterTheirColours)
{
    Fenetres f;
    TablePalette.fill(Couleur::rgb(0, 0, 255));
    TablePalette[0] = Couleur::rgb(255, 0, 0);
    TablePalette[16] = Couleur::rgb(255, 255, 0);
    f.palette.afficherPastilles();
    EXPECT_EQ(nom(f.palette.pastilles[0]), QStringLiteral("rouge"));
    EXPECT_EQ(nom(f.palette.pastilles[1]), QStringLiteral("bleu 1"));
    EXPECT_EQ(nom(f.palette.pastilles[15]), QStringLiteral("bleu 15"));
    f.palette.Timer2Timer();
    f.palette.afficherPastilles();
    EXPECT_EQ(nom(f.palette.pastilles[0]), QStringLiteral("bleu 1"));
    EXPECT_EQ(nom(f.palette.pastilles[15]), QStringLiteral("jaune"));
    // One colour among the sixteen: the pressed-in swatch is the checked one.
    f.palette.pastilles[2]->setChecked(true);
    EXPECT_EQ(interfaceDe(f.palette.pastilles[2])->role(), QAccessible::RadioButton);
    EXPECT_TRUE(interfaceDe(f.palette.pastilles[2])->state().checked);
    EXPECT_FALSE(interfaceDe(f.palette.pastilles[0])->state().checked);
}

// The colour editor's grid is a list of its 256 squares, named after their
// colours; a press picks a square as a click does.
TEST(InterfacesAccessibles, editorGridSquaresAreNamedAndPressed)
{
    Fenetres f;
    PaletteEdition.fill(Couleur::rgb(255, 0, 0));
    PaletteEdition[17] = Couleur::rgb(0, 0, 255);
    QAccessibleInterface *grille = interfaceDe(f.couleurs.Image1);
    ASSERT_EQ(grille->childCount(), 256);
    QAccessibleInterface *carre = grille->child(17);
    EXPECT_EQ(carre->text(QAccessible::Name), QStringLiteral("bleu"));
    EXPECT_EQ(grille->child(0)->text(QAccessible::Name), QStringLiteral("rouge 1"));
    EXPECT_EQ(grille->child(255)->text(QAccessible::Name), QStringLiteral("rouge 255"));
    EXPECT_EQ(grille->indexOfChild(carre), 17);
    EXPECT_EQ(carre->role(), QAccessible::ListItem);
    EXPECT_FALSE(carre->state().selected);
    carre->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(f.couleurs.CaseChoisie, 17);
    EXPECT_TRUE(carre->state().selected);
    EXPECT_EQ(f.couleurs.TrackBar3->value(), 256);
}

// The press a switch tool gives: "Image suivante" moves to the next picture,
// a swatch takes its colour, a scroll button slides the swatches and stops.
TEST(InterfacesAccessibles, pressActionsDoWhatAClickDoes)
{
    installerInterfacesAccessibles({interfacePalette});
    FenetreScriptee fenetre({QStringLiteral("a.bmp"), QStringLiteral("b.bmp")});
    TForm7 images;
    images.FormCreate();
    TForm5 palette;
    fenetre.form.lierFenetres({nullptr, &images, &palette, nullptr});
    const auto appuyer = [](QObject *objet) {
        QAccessibleActionInterface *actions = interfaceDe(objet)->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
    };
    fenetre.form.show();
    appuyer(fenetre.form.Menu11);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre.courant() == QStringLiteral("b.bmp"); }));

    TablePalette.fill(Noir);
    TablePalette[3] = Couleur::rgb(0, 200, 0);
    palette.show();
    appuyer(palette.pastilles[3]);
    EXPECT_TRUE(QTest::qWaitFor([] { return CouleurActive == TablePalette[3]; }));

    appuyer(palette.ToolButton18);
    EXPECT_TRUE(QTest::qWaitFor([&] { return palette.defilement.premier > 0 && !palette.Timer2.isActive(); }));
}
