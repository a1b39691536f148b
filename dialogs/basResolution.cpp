#include "basResolution.h"

std::int32_t SnapToPixels(std::int32_t length) {
    // The width of one pixel, truncated to a whole number of twips.
    const std::int32_t pixel = TwipsPerPixel;
    return (length / pixel) * pixel;
}
