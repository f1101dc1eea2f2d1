#pragma once
// The palette's own controls as a screen reader or a switch tool sees them:
// the swatches as radio buttons with a press action (the chosen one checked),
// the scroll buttons as buttons that press as a hand does, and the colour
// editor's grid as a list of its squares (GrilleAccessible.h). Given to
// installerInterfacesAccessibles (platform/ui/Accessibles.h) by the program.
#include <QAccessible>

QAccessibleInterface *interfacePalette(const QString &classe, QObject *objet);
