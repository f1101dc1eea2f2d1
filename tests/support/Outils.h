#pragma once
// Small helpers shared by the tests: files from bytes, commands, the program's
// error message, the test data. Beside them: Grilles.h (pictures written as
// text), Octets.h (byte writers), Palettes.h, DossiersXdg.h (settings folders)
// and, for form tests, Modales.h.
#include "platform/valeurs/Bitmap.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPainter;

// Writes bytes into a file, creating its folder.
void ecrireOctets(const QString &nom, const std::vector<uint8_t> &octets);
// Makes the named files in a folder, one byte each: enough for a file list.
void creerFichiers(const QString &dossier, const QStringList &noms);
std::vector<uint8_t> lireOctets(const QString &nom);
// Runs a command line through /bin/sh; returns its exit status.
int executer(const QString &commande);
// The message of the program's error that `action` raises; empty when none.
QString messageDe(const std::function<void()> &action);
// Path of a file in tests/data.
QString donneeTest(const QString &relatif);
// A picture file of black outlines on white, as a parent gives the colouring
// page maker: `tracer` draws with a black pen `epaisseur` pixels wide. The
// file's type comes from the extension of `nom`.
void ecrireTrace(const QString &nom, QSize taille, int epaisseur, const std::function<void(QPainter &)> &tracer);
