#pragma once
// For fuzz targets that draw text: Qt's fonts need a Qt application, started
// once on the first input.
#include <QGuiApplication>

inline void demarrerQt()
{
    static int argc = 1;
    static char nom[] = "fuzz";
    static char *argv[] = {nom, nullptr};
    static QGuiApplication application(argc, argv);
}

// Qt's font database keeps fontconfig's caches until the process ends.
// Defined here, not inline, so that the sanitizer runtime finds it; each
// fuzz target is one source file.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig\n"; }
