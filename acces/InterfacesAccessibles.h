#pragma once
// What a screen reader or a switch tool (through AT-SPI on Linux) learns of
// the controls the program draws itself. Qt knows its own buttons, lists and
// fields; our picture buttons (the main window's toolbar and logo, the colour
// editor's grid) and the palette's scroll buttons would be blank panels to
// it, and the pictures a child colours or picks a colour on would be plain
// panels too. Here the picture buttons and the scroll buttons become buttons
// with a press action, which presses and releases them as a hand does, the
// colour editor's grid a list of its squares (GrilleAccessible.h), and the
// pictures canvases. Their names and descriptions are the ones
// the windows give (setAccessibleName, the hint).
//
// Qt speaks to the accessibility bus only when the desktop asks for it (a
// screen reader or a switch tool turned on in its accessibility settings):
// the program does not force it on, so a computer without them is not slowed.

// Makes Qt use these interfaces; once, before the windows are made.
void installerInterfacesAccessibles();

// How long an accessible press holds a button down before releasing it, as
// Qt's own buttons do: the press is seen, and the palette's scroll buttons
// slide the swatches by a few entries, as after a short click.
inline constexpr int DureePressionAccessible = 100; // ms
