#include "palette/forms/Couleurs.h"

TForm6::TForm6() = default;

void TForm6::FormCreate() {}
