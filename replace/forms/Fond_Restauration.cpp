// The restore command of the main window.
#include "shell/forms/Fond.h"

void TForm1::restaurerImage() {}
