#pragma once
// Small helpers shared by the tests: temporary folders, files from bytes,
// pictures from ASCII grids.
#include "platform/Bitmap.h"

#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Writes bytes into a file, creating its folder.
void ecrireOctets(const QString &nom, const std::vector<uint8_t> &octets);
std::vector<uint8_t> lireOctets(const QString &nom);
// Runs a command line through /bin/sh; returns its exit status.
int executer(const QString &commande);
// The message of the program's error that `action` raises; empty when none.
QString messageDe(const std::function<void()> &action);
// Path of a file in tests/data.
QString donneeTest(const QString &relatif);
