// Moving between pictures: previous, next, the open command.
#include "shell/forms/Fond.h"

void TForm1::ImagePrecedente() {}

void TForm1::ImageSuivante() {}

void TForm1::ouvrirImage() {}

void TForm1::QuitterImage(FormeDepart) {}
