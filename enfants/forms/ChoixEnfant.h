#pragma once
// The window where each child of a shared account finds its own button
// before colouring: one big button a child, its animal with its name under
// it, in a grid in the list's order. Nothing to type: a click chooses, and
// so does Return on the button that has the focus, which the arrow keys move
// (the first button has it at the start). A child's name is said when its
// button gets the focus or the pointer (a finger's touch brings the pointer),
// for a child who cannot read it yet.
#include "enfants/Enfants.h"

#include <QAbstractButton>
#include <QImage>
#include <QList>
#include <QWidget>
#include <optional>

class BoutonEnfant : public QAbstractButton {
    Q_OBJECT
public:
    BoutonEnfant(const Enfant &enfant, QWidget *parent);
    const Enfant &enfant() const { return enfant_; }

protected:
    void paintEvent(QPaintEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;
    // The arrows and Return belong to the window, which knows the grid.
    void keyPressEvent(QKeyEvent *evenement) override;
    void focusInEvent(QFocusEvent *evenement) override;
    void enterEvent(QEnterEvent *evenement) override;

private:
    void direNom();

    Enfant enfant_;
    QImage animal_; // drawn again at each new size
};

class ChoixEnfant : public QWidget {
    Q_OBJECT
public:
    explicit ChoixEnfant(const QList<Enfant> &enfants);

    // Shows the window over the whole screen and waits: the child chosen, or
    // nothing when the window was closed without a choice.
    std::optional<Enfant> choisir();
    const QList<BoutonEnfant *> &boutons() const { return boutons_; }
    int colonnes() const { return colonnes_; }

Q_SIGNALS:
    void choisi(const Enfant &enfant);
    void fermeSansChoix();

protected:
    void paintEvent(QPaintEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;

private:
    void placerBoutons();
    int indexFocus() const;

    QList<BoutonEnfant *> boutons_;
    int colonnes_ = 1;
    bool choixFait_ = false;
};
