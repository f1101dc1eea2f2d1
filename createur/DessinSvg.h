#pragma once
// SVG drawings as the tool reads them: only what the file itself holds. An
// SVG may point at any file the user can read (an <image> of
// "/home/…/photo.png", "../…", a file: or web address); drawn into a page
// that is then printed or shared, such a reference would show a file the
// parent never chose. So every element that points outside the drawing is
// dropped before it is drawn; pictures embedded as data: addresses stay.
#include <QByteArray>

// The largest drawing read, compressed or not: far beyond any drawing a
// parent brings, small enough to hold in memory.
inline constexpr qsizetype OctetsSvgMax = qsizetype(64) << 20;

// The text of a .svgz file (gzip): the text itself when it is not
// compressed; empty when it is damaged or would exceed OctetsSvgMax.
QByteArray decompresserSvg(const QByteArray &octets);

// The drawing's text with every element whose href (in any namespace)
// points outside it removed, with what it holds; links (<a>) are kept, as
// they draw nothing of their own. References inside the drawing ("#id") and
// data: addresses stay, and so does everything else, token for token. The
// document type is dropped with the entities it declares. Empty when the
// text is no well-formed XML.
QByteArray sansReferencesExternes(const QByteArray &texte);
