#pragma once
// The messages of input/output errors on text files, from the system's error
// number.
#include <QString>

// The French message for the system error `numero` met while opening, reading
// or writing the file `nom`. A missing file and a missing folder share one
// system error; the folder of `nom` tells them apart.
QString messageErreurES(int numero, const QString &nom);

// Throws Erreur with messageErreurES(numero, nom).
[[noreturn]] void leverErreurES(int numero, const QString &nom);
