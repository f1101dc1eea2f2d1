#pragma once
// A colour sample: a rectangle filled with one colour, with a thin black
// outline.
#include "platform/valeurs/Couleur.h"

#include <QWidget>

class Echantillon : public QWidget {
    Q_OBJECT
public:
    Echantillon(QWidget *parent, Couleur couleur);

    Couleur couleur() const { return couleur_; }
    void fixerCouleur(Couleur couleur);

protected:
    void paintEvent(QPaintEvent *evenement) override;

private:
    Couleur couleur_;
};
