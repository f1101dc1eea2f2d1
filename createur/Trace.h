#pragma once
// Smooth outlines of a black and white mask, traced with Potrace.
#include <QPainterPath>
#include <opencv2/core/mat.hpp>

// The outline of the mask's non-zero pixels as closed curves, in pixel
// coordinates (pixel (x, y) covers [x, x+1] x [y, y+1]), to be filled with
// the odd-even rule. Specks of a pixel or two are left out. The tracer
// failing (out of memory) raises the program's error.
QPainterPath tracer(const cv::Mat1b &masque);
