// The colour editor's button on the main window.
#include "palette/forms/Couleurs.h"
#include "shell/forms/Fenetres.h"
#include "shell/forms/Fond.h"

void TForm1::ouvrirEditeurCouleurs() { Form6->exec(); }
