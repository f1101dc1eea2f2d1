#pragma once
// Turning a picture upright. A camera stores its picture as the sensor saw it
// and notes in the file how to turn it for viewing, with the eight values of
// the EXIF orientation tag:
//   1 as stored           2 mirrored left-right   3 turned half a turn
//   4 mirrored top-bottom 5 mirrored along the main diagonal (transposed)
//   6 turned a quarter clockwise                  7 mirrored along the other
//   8 turned a quarter anticlockwise                diagonal
#include "platform/valeurs/Bitmap.h"

inline constexpr int OrientationDroite = 1;

// Whether an orientation exchanges the width and the height (5 to 8).
inline bool orientationCouchee(int orientation) { return orientation >= 5 && orientation <= 8; }

// `image` as it is meant to be seen, given its orientation: the same pixel
// form and colour table, every stored value moved, nothing else changed. Any
// value other than 2 to 8 leaves the picture as it is.
Bitmap orienter(Bitmap image, int orientation);
