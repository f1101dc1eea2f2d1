// Saving and printing the sheet.
#include "shell/forms/Fond.h"

void TForm1::enregistrerImage() {}

void TForm1::imprimerImage() {}
