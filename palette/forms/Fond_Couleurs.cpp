// The colour editor's button on the main window.
#include "shell/forms/Fond.h"

void TForm1::ouvrirEditeurCouleurs() {}
