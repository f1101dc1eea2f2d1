#pragma once
// The palette store: fills TablePalette from the colour file at start-up.
// (The palette window builds its own swatches: TForm5::ConstruirePastilles.)

// Reads RepertoireProgramme + "Zinnabel.col" into TablePalette. A failed read
// keeps the colours read before it and throws the input/output error.
void ChargerTablePalette();
