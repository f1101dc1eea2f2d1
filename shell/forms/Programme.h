#pragma once
// The program block: single instance, application settings, the windows in
// their order of creation, and the message loop. Always ends with status 0.
class TForm1;
class TForm5;
class TForm6;

int executerProgramme(int argc, char **argv);

// The palette window's links, made before its creation handler runs: it
// floats above the main window, sends its Left and Right keys there, and
// takes the colour editor's palette when the editor is confirmed.
void relierPalette(TForm5 &palette, TForm1 &principale, TForm6 &couleurs);
