/*
 * Picks the accessible interface for a palette control from its class name and its place among the
 * windows, and answers null for other objects. The interfaces turn an assistive press into what
 * the mouse would cause: a press and release signal pair for the scroll buttons, an animated click
 * for a swatch. The handlers behind those controls thus need no separate path for assistive tools.
 */
#include "palette/forms/PaletteAccessible.h"

#include "palette/forms/BoutonDefilement.h"
#include "palette/forms/Couleurs.h"
#include "palette/forms/GrilleAccessible.h"
#include "palette/forms/palette.h"
#include "platform/ui/Accessibles.h"
#include "platform/ui/BoutonImage.h"

#include <QToolButton>
#include <algorithm>

namespace {

class AccesBoutonDefilement : public AccesBouton {
public:
    explicit AccesBoutonDefilement(BoutonDefilement *bouton) : AccesBouton(bouton) {}

private:
    BoutonDefilement *bouton() const { return static_cast<BoutonDefilement *>(widget()); }
    // Press and release stay two separate signals because scrolling runs between them: the first
    // starts the window's timer, the second stops it and takes the colour.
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
    // Actions other than a press go to the base class. A press on a disabled swatch does nothing.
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
    // Climbs from the button through its tool bars to the palette window. Being inside that window
    // is not enough: the button must also be one of its sixteen swatches, compared by address.
    for (QObject *parent = objet->parent(); parent; parent = parent->parent())
        if (auto *palette = qobject_cast<TForm5 *>(parent))
            return std::ranges::find(palette->pastilles, objet) != palette->pastilles.end();
    return false;
}

} // namespace

QAccessibleInterface *interfacePalette(const QString &classe, QObject *objet)
{
    if (classe == QLatin1String("BoutonImage")) {
        auto *bouton = static_cast<BoutonImage *>(objet);
        // Only the picture that is the editor's Image1 becomes a grid; another image button, even
        // one in the same editor, gets null.
        if (auto *editeur = qobject_cast<TForm6 *>(bouton->parent()); editeur && editeur->Image1 == bouton)
            return new GrilleAccessible(editeur);
        return nullptr;
    }
    if (classe == QLatin1String("BoutonDefilement"))
        return new AccesBoutonDefilement(static_cast<BoutonDefilement *>(objet));
    if (classe == QLatin1String("QToolButton") && estPastille(objet))
        return new AccesPastille(static_cast<QToolButton *>(objet));
    return nullptr;
}
