#pragma once
// Asking an X11 window manager for a frame with a title bar alone.
#include <QWidget>

// Sets the window's Motif hints (_MOTIF_WM_HINTS) to a border and a title
// bar, with moving as the only function: no button or menu entry to
// minimise, maximise or close the window where the window manager follows
// these hints. Qt sends only the functions for a tool window with a title
// and no buttons, without the decorations, and window managers that draw
// each button from the decorations then draw them all. Some window managers
// (openbox) never let these hints take a button away: the window must still
// refuse what its buttons ask.
// Creates the native window if needed; Qt writes the hints again when the
// window's flags change, so this comes after setWindowFlags. Does nothing
// on other platforms than X11.
void demanderBarreDeTitreSeule(QWidget &fenetre);
