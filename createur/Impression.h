#pragma once
// Printing blank colouring pages for colouring on paper: 1, 2 or 4 copies of
// the page on each sheet, on the program's printed page (3200 x 2400 device
// pixels at 300 dots per inch from the top-left corner of the printable
// area, landscape; two to a sheet turn it to portrait, 2400 x 3200).
#include <QImage>
#include <QPageLayout>
#include <QRect>
#include <vector>

class QPagedPaintDevice;

struct MiseEnFeuille {
    QPageLayout::Orientation orientation;
    std::vector<QRect> places; // one a page, in device pixels
};

// Where each page of `taille` goes on a sheet that holds `parFeuille` of them
// (1, 2 or 4): the sheet cut into equal cells, each page as large as fits in
// its cell with a margin, proportions kept, centred. Any other number raises
// the program's error.
MiseEnFeuille miseEnFeuille(int parFeuille, QSize taille);

// Prints `exemplaires` sheets of the page laid out so. The device gets its
// orientation first. Returns false when it cannot be painted on.
bool imprimerPages(QPagedPaintDevice &imprimante, const QImage &page, int parFeuille, int exemplaires);
