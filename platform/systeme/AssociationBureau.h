#pragma once
// The .vlx file type made known to a Linux desktop for the current user, so
// that opening a drawing from the file manager starts the program on it: a
// shared-MIME type for *.vlx files and a desktop entry that opens it, both
// under XDG_DATA_HOME (else ~/.local/share). On Windows the registry keys
// written by the settings are the association, and this does nothing.
#include "platform/systeme/DossiersUtilisateur.h"

#include <QString>

inline const QString TypeMimeVlx = QStringLiteral("image/x-zinnabel-vlx");
inline const QString NomEntreeBureau = QStringLiteral("zinnabel.desktop");

// The Exec value of the desktop entry: the program quoted and escaped by the
// desktop-entry rules, then the file as one argument (%f).
QString champExec(const QString &programme);
QString entreeBureau(const QString &programme);
QString paquetMime(const QString &description);

// Writes applications/zinnabel.desktop and mime/packages/zinnabel.xml for the
// program file in dossiers.programme, then refreshes both databases with
// update-mime-database and update-desktop-database when they are installed.
// Failures are silent.
// An installed program has its entry and type in the system's folders: the
// user's own two files, left by another copy, are removed instead, so that
// the installed ones open the drawings.
void associerTypeVlx(const Emplacements &dossiers, const QString &description);
