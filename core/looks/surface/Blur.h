#pragma once

class QImage;

// How many standard deviations away a Gaussian blur still shows.
inline constexpr double gaussianReach = 3;

// Blurs a premultiplied 32-bit image that is transparent beyond its edges. `sigma` is in pixels.
void gaussianBlur(QImage& image, double sigma);
