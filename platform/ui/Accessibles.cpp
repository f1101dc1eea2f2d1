#include "platform/ui/Accessibles.h"

#include "platform/ui/BoutonImage.h"
#include "platform/ui/VueImage.h"

#include <QTimer>
#include <algorithm>
#include <vector>

void AccesBouton::doAction(const QString &action)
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

namespace {

class AccesBoutonImage : public AccesBouton {
public:
    explicit AccesBoutonImage(BoutonImage *bouton) : AccesBouton(bouton) {}

private:
    BoutonImage *bouton() const { return static_cast<BoutonImage *>(widget()); }
    void appuyer() override { Q_EMIT bouton()->mouseDown(bouton()->rect().center()); }
    void relacher() override { Q_EMIT bouton()->mouseUp(bouton()->rect().center()); }
};

std::vector<QAccessible::InterfaceFactory> &particulieres()
{
    static std::vector<QAccessible::InterfaceFactory> fabriques;
    return fabriques;
}

// Qt asks once for each class of an object's ancestry, the object's own first.
QAccessibleInterface *fabrique(const QString &classe, QObject *objet)
{
    for (QAccessible::InterfaceFactory particuliere : particulieres())
        if (QAccessibleInterface *interface = particuliere(classe, objet))
            return interface;
    if (classe == QLatin1String("BoutonImage"))
        return new AccesBoutonImage(static_cast<BoutonImage *>(objet));
    if (classe == QLatin1String("VueImage"))
        return new QAccessibleWidget(static_cast<VueImage *>(objet), QAccessible::Canvas);
    // Our own windows are plain widgets, which Qt would show as panels.
    if (classe == QLatin1String("QWidget") && static_cast<QWidget *>(objet)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget *>(objet), QAccessible::Window);
    return nullptr;
}

} // namespace

void installerInterfacesAccessibles(std::initializer_list<QAccessible::InterfaceFactory> fabriques)
{
    static bool installees = false;
    for (QAccessible::InterfaceFactory f : fabriques)
        if (std::ranges::find(particulieres(), f) == particulieres().end())
            particulieres().push_back(f);
    if (!installees)
        QAccessible::installFactory(fabrique);
    installees = true;
}
