#pragma once
// The About box: the product's name in bright letters, its version and years,
// an "Aide" button that opens the help's contents, and "OK".
#include <QDialog>

struct Apropos {
    QString produit;
    QString version;
    QString annees;
    QString fichierAide;
    QString programme; // full path; its folder holds the help pages
};

class BoiteApropos : public QDialog {
public:
    BoiteApropos(const Apropos &apropos, QWidget *parent);

private:
    void ouvrirAide();

    Apropos apropos_;
};
