#include "replace/forms/Filtre.h"

TForm3::TForm3() = default;

void TForm3::FormCreate() {}
