/*
 * Lets assistive tools read and press the squares of a picture that has no child widgets. The
 * grid's interface makes a square's interface when first asked for it, registers it with Qt and
 * keeps the pointer until its own destructor deletes it. A square stores only its number and a
 * pointer back to the grid, and looks up its name, selection and place afresh at each query. A
 * press goes out as the picture's own mouse signals, so the editor's state is never changed
 * directly from here.
 */
#include "palette/forms/GrilleAccessible.h"

#include "globales/Globales.h"
#include "palette/Grille.h"
#include "palette/NomsCouleurs.h"
#include "palette/forms/Couleurs.h"
#include "platform/ui/Accessibles.h"
#include "platform/ui/BoutonImage.h"

#include <QTimer>

namespace {

// Naming one square still takes the whole palette, because the number in a name such as "vert 3"
// depends on the other squares that share it.
QList<Couleur> couleursEdition() { return QList<Couleur>(PaletteEdition.begin(), PaletteEdition.end()); }

// One square of the grid; it has no object of its own, the grid is drawn.
class CaseAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    CaseAccessible(const GrilleAccessible *grille, int numero) : grille_(grille), numero_(numero) {}

    // The grid holds the editor through a QPointer, so this turns false by itself once the editor
    // is destroyed.
    bool isValid() const override { return grille_->editeur() != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return grille_->window(); }
    QAccessibleInterface *parent() const override { return const_cast<GrilleAccessible *>(grille_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? nomsDesPastilles(couleursEdition()).value(numero_) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State etat;
        etat.selectable = true;
        // The validity test must come first: it keeps a destroyed editor from being dereferenced.
        etat.selected = isValid() && grille_->editeur()->CaseChoisie == numero_;
        return etat;
    }
    QRect rect() const override
    {
        const QWidget *image = grille_->image();
        return QRect(image->mapToGlobal(coinDeCase(numero_)), QSize(CoteCase, CoteCase));
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast moves the pointer to the second base class; returning plain "this" as void *
        // would give Qt the wrong address.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    // A press and, a moment later, a release in the middle of the square.
    void doAction(const QString &action) override
    {
        if (action != pressAction() || !isValid())
            return;
        auto *image = static_cast<BoutonImage *>(grille_->image());
        const QPoint milieu = coinDeCase(numero_) + QPoint(CoteCase / 2, CoteCase / 2);
        Q_EMIT image->mouseDown(milieu);
        // The picture is the timer's context, so a pending release is dropped if the picture is
        // destroyed first. The lambda captures the picture and the point, not this square, which
        // may be deleted meanwhile.
        QTimer::singleShot(DureePressionAccessible, image, [image, milieu] { Q_EMIT image->mouseUp(milieu); });
    }

private:
    const GrilleAccessible *grille_;
    int numero_;
};

} // namespace

GrilleAccessible::GrilleAccessible(TForm6 *editeur)
    : QAccessibleWidget(editeur->Image1, QAccessible::List), editeur_(editeur)
{}

GrilleAccessible::~GrilleAccessible()
{
    // Deleting through the unique identifier also clears Qt's own record of the interface, which a
    // plain delete would leave dangling. Squares never asked for are still null and are skipped.
    for (QAccessibleInterface *c : cases_)
        if (c)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(c));
}

int GrilleAccessible::childCount() const { return int(cases_.size()); }

QAccessibleInterface *GrilleAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // A reference to the slot, so that the new interface below is stored in the array and the next
    // call returns the same one.
    QAccessibleInterface *&c = cases_[size_t(index)];
    if (!c) {
        c = new CaseAccessible(this, index);
        QAccessible::registerAccessibleInterface(c);
    }
    return c;
}

int GrilleAccessible::indexOfChild(const QAccessibleInterface *enfant) const
{
    // Compares pointers and creates nothing: a square has an index here only once child() has made
    // it.
    for (size_t i = 0; i < cases_.size(); ++i)
        if (cases_[i] == enfant)
            return int(i);
    return -1;
}

QAccessibleInterface *GrilleAccessible::childAt(int x, int y) const
{
    // The point comes in screen coordinates and the squares are laid out in the picture's own,
    // hence the conversion. A point on no square gives null.
    const std::optional<int> numero = caseSousLePoint(widget()->mapFromGlobal(QPoint(x, y)));
    return numero ? child(*numero) : nullptr;
}
