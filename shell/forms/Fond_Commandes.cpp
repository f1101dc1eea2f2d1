// The shell's own commands: full screen, help, quit, About, and the keys of
// the main window.
#include "shell/forms/Fond.h"

#include <QKeyEvent>

void TForm1::pleinEcran() {}

void TForm1::aideSurZinnabel() {}

void TForm1::quitter() {}

void TForm1::aPropos() {}

void TForm1::keyPressEvent(QKeyEvent *evenement) { QWidget::keyPressEvent(evenement); }
