#include "palette/forms/palette.h"

TForm5::TForm5() = default;

void TForm5::FormCreate() {}
