/*
 * Defines the shared window pointers, null until the windows are assigned.
 */
#include "shell/forms/Fenetres.h"

TForm1 *Form1 = nullptr;
TForm6 *Form6 = nullptr;
TForm7 *Form7 = nullptr;
TForm5 *Form5 = nullptr;
TForm3 *Form3 = nullptr;
