#pragma once
// The colour editor's grid as a screen reader or a switch tool sees it: a
// list of its 256 squares, each named after its colour ("rouge", "vert 3"
// where several share a name), the chosen one selected, each with a press
// action that picks it as a click on it does.
#include <QAccessibleWidget>
#include <QPointer>
#include <array>

class TForm6;

class GrilleAccessible : public QAccessibleWidget {
public:
    explicit GrilleAccessible(TForm6 *editeur);
    ~GrilleAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *enfant) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QStringList actionNames() const override { return {}; }

    TForm6 *editeur() const { return editeur_; }
    QWidget *image() const { return widget(); }

private:
    QPointer<TForm6> editeur_;
    // Made when first asked for, kept with the grid's own interface.
    mutable std::array<QAccessibleInterface *, 256> cases_{};
};
