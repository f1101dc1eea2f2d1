#pragma once
// The system journal, where an adult looks for what went wrong when no
// terminal was open: a class starts the program from the desktop's menu.
#include <QString>

// Sends one line to the journal as a warning of the program "zinna"
// (journalctl -t zinna shows it). Nothing on a system without one.
void journaliser(const QString &ligne);
