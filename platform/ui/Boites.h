#pragma once
// The program's message boxes, all French.
#include <QString>

// The general error box: captioned with the application title, an error icon
// and "OK"; the text follows texteBoiteErreur.
void boiteErreur(const QString &message);
// The general error box asking `question` after the message, with "&Oui" and
// "&Non" (the default, and Escape); true only for "&Oui".
bool questionErreur(const QString &message, const QString &question);
// "Information" with "OK".
void boiteInformation(const QString &texte);
// "Avertissement" with "&Oui" (the default) and "&Non" (also Escape);
// true only for "&Oui".
bool questionOuiNon(const QString &texte);
