#include "acces/InterfacesAccessibles.h"

#include "acces/GrilleAccessible.h"
#include "palette/forms/BoutonDefilement.h"
#include "palette/forms/Couleurs.h"
#include "palette/forms/palette.h"
#include "platform/ui/BoutonImage.h"
#include "platform/ui/VueImage.h"

#include <QAccessibleWidget>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

namespace {

// A button that runs on a press and a release rather than on Qt's clicked
// signal: the accessible press gives both, the release a moment later and in
// the middle of the button, so it counts as a release inside.
class AccesBouton : public QAccessibleWidget {
public:
    explicit AccesBouton(QWidget *bouton) : QAccessibleWidget(bouton, QAccessible::Button) {}

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!widget()->isEnabled() || !widget()->isVisible())
            return;
        appuyer();
        // Qt keeps an interface as long as its widget, which the timer
        // follows: a button gone meanwhile is not released.
        QTimer::singleShot(DureePressionAccessible, widget(), [this] { relacher(); });
    }

protected:
    virtual void appuyer() = 0;
    virtual void relacher() = 0;
};

class AccesBoutonImage : public AccesBouton {
public:
    explicit AccesBoutonImage(BoutonImage *bouton) : AccesBouton(bouton) {}

private:
    BoutonImage *bouton() const { return static_cast<BoutonImage *>(widget()); }
    void appuyer() override { Q_EMIT bouton()->mouseDown(bouton()->rect().center()); }
    void relacher() override { Q_EMIT bouton()->mouseUp(bouton()->rect().center()); }
};

class AccesBoutonDefilement : public AccesBouton {
public:
    explicit AccesBoutonDefilement(BoutonDefilement *bouton) : AccesBouton(bouton) {}

private:
    BoutonDefilement *bouton() const { return static_cast<BoutonDefilement *>(widget()); }
    void appuyer() override { Q_EMIT bouton()->mouseDown(); }
    void relacher() override { Q_EMIT bouton()->mouseUp(); }
};

// A swatch of the palette window: one colour among the sixteen shown, the
// pressed-in one checked; a press takes it as a click does.
class AccesPastille : public QAccessibleWidget {
public:
    explicit AccesPastille(QToolButton *pastille) : QAccessibleWidget(pastille, QAccessible::RadioButton) {}

    QAccessible::State state() const override
    {
        QAccessible::State etat = QAccessibleWidget::state();
        etat.checkable = true;
        etat.checked = pastille()->isChecked();
        return etat;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &action) override
    {
        if (action != pressAction())
            QAccessibleWidget::doAction(action);
        else if (pastille()->isEnabled())
            pastille()->animateClick();
    }

private:
    QToolButton *pastille() const { return static_cast<QToolButton *>(widget()); }
};

bool estPastille(QObject *objet)
{
    for (QObject *parent = objet->parent(); parent; parent = parent->parent())
        if (auto *palette = qobject_cast<TForm5 *>(parent))
            return std::ranges::find(palette->pastilles, objet) != palette->pastilles.end();
    return false;
}

// Qt asks once for each class of an object's ancestry, the object's own first.
QAccessibleInterface *fabrique(const QString &classe, QObject *objet)
{
    if (classe == QLatin1String("BoutonImage")) {
        auto *bouton = static_cast<BoutonImage *>(objet);
        if (auto *editeur = qobject_cast<TForm6 *>(bouton->parent()); editeur && editeur->Image1 == bouton)
            return new GrilleAccessible(editeur);
        return new AccesBoutonImage(bouton);
    }
    if (classe == QLatin1String("BoutonDefilement"))
        return new AccesBoutonDefilement(static_cast<BoutonDefilement *>(objet));
    if (classe == QLatin1String("VueImage"))
        return new QAccessibleWidget(static_cast<VueImage *>(objet), QAccessible::Canvas);
    if (classe == QLatin1String("QToolButton") && estPastille(objet))
        return new AccesPastille(static_cast<QToolButton *>(objet));
    // Our own windows are plain widgets, which Qt would show as panels.
    if (classe == QLatin1String("QWidget") && static_cast<QWidget *>(objet)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget *>(objet), QAccessible::Window);
    return nullptr;
}

} // namespace

void installerInterfacesAccessibles()
{
    static bool installees = false;
    if (!installees)
        QAccessible::installFactory(fabrique);
    installees = true;
}
