#pragma once
// Colouring pages spoilt as a phone, a scanner or a cartoonist would spoil
// them, made at test time from our own drawings: the pictures the tool that
// makes colouring pages is tried on. Each step keeps where the page's own
// pixels went (`versImage`), so that an area of the page can be found again
// in what the tool makes of the picture.
#include <QImage>
#include <QTransform>
#include <cstdint>

struct Photo {
    QImage image;         // Format_RGB32
    QTransform versImage; // page pixels to picture pixels
};

// The page as it was drawn.
Photo depuisPage(const QImage &page);
// The picture laid with a white margin on a sheet `facteur` times larger
// (a page of a book in a photo, a drawing on an A4 scan).
Photo surFeuille(const Photo &p, QSize feuille, double marge);
// Turned by `degres` around its centre on white paper.
Photo tourne(const Photo &p, double degres);
// Each step changes the pixels only.
void flouter(QImage &image, int rayon);                         // three box blurs
void bruiter(QImage &image, double ecartType, uint32_t graine); // grain on each channel
void eclairer(QImage &image, double coinSombre);                // grey paper lit from one corner
void jpeg(QImage &image, int qualite);
void couperTraits(QImage &image, int pas); // white one-pixel columns every `pas`
// The page's lines widened by `rayon` pixels on each side: the bold outlines
// of pages for the youngest.
void engraisser(QImage &page, int rayon);
// Each white area of the page in a bright flat colour of its own, lines kept.
void colorier(QImage &page);
