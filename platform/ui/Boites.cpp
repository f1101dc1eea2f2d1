#include "platform/ui/Boites.h"

#include "platform/textes/Textes.h"
#include "platform/valeurs/Erreur.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The program's texts join lines with a carriage return, as its message
// boxes always did; Qt's labels break lines at line feeds.
QString lignes(QString texte) { return texte.replace(u'\r', u'\n'); }

int montrer(QMessageBox &boite)
{
    boite.setWindowModality(Qt::ApplicationModal);
    return boite.exec();
}

// Asks the box's question with « &Oui » and « &Non »; Escape answers Non.
bool repondreOuiNon(QMessageBox &boite, bool ouiParDefaut)
{
    QPushButton *oui = boite.addButton(Textes::BoutonOui, QMessageBox::YesRole);
    QPushButton *non = boite.addButton(Textes::BoutonNon, QMessageBox::NoRole);
    boite.setDefaultButton(ouiParDefaut ? oui : non);
    boite.setEscapeButton(non);
    montrer(boite);
    return boite.clickedButton() == oui;
}

} // namespace

void boiteErreur(const QString &message)
{
    QMessageBox boite(QMessageBox::Critical, Textes::Produit, lignes(texteBoiteErreur(message)));
    boite.addButton(Textes::BoutonOK, QMessageBox::AcceptRole);
    montrer(boite);
}

bool questionErreur(const QString &message, const QString &question)
{
    QMessageBox boite(QMessageBox::Critical, Textes::Produit,
                      lignes(texteBoiteErreur(message) + u'\r' + u'\r' + question));
    return repondreOuiNon(boite, false);
}

void boiteInformation(const QString &texte)
{
    QMessageBox boite(QMessageBox::Information, Textes::TitreInformation, lignes(texte));
    boite.addButton(Textes::BoutonOK, QMessageBox::AcceptRole);
    montrer(boite);
}

bool questionOuiNon(const QString &texte)
{
    QMessageBox boite(QMessageBox::Warning, Textes::TitreAvertissement, lignes(texte));
    return repondreOuiNon(boite, true);
}
