#pragma once
#include <QString>

// The application's help file: the file that serves a help request made while
// the active window names none of its own.
QString fichierAideApplication();
void fixerFichierAideApplication(const QString &nom);
