#pragma once
// The palette store: fills TablePalette from the colour file at start-up, and
// hands the colour editor's working palette to the palette window.

// Reads RepertoireProgramme + "Zinnabel.col" into TablePalette. A failed read
// keeps the colours read before it and throws the input/output error.
void ChargerTablePalette();
// Copies PaletteEdition into TablePalette, draws the 256 swatch pictures of the
// palette window again (its scroll position stays) and takes CouleurActive
// again from the pressed-in swatch, under the busy cursor.
void ConstruirePastilles();
