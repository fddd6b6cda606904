#pragma once

#include <cstdint>

#include "dib.h"

// A rectangle by its edges; right and bottom lie just outside it.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Pixels ready for a drawing surface: `height` rows of `width` pixels, the top row
// first, each pixel 0xffRRGGBB (the layout of QImage::Format_RGB32).
struct DibPixels {
    int width = 0;
    int height = 0;
    const std::uint32_t* pixels = nullptr;
};

// Where a bitmap is drawn: the picture strip's painter, or a plain pixel buffer.
class DibSurface {
public:
    virtual ~DibSurface() = default;
    // Draws the pixels stretched (or shrunk) to fill `destination` exactly, without
    // keeping their proportions. True when something was drawn.
    virtual bool StretchPixels(const CRect& destination, const DibPixels& pixels) = 0;
};

// Draws the `source` rectangle of the bitmap (in picture coordinates, the top row
// of the picture at 0) stretched into the `destination` rectangle of the surface.
// False, drawing nothing, when there is no surface, the bitmap is empty, either
// rectangle is empty or reversed, the source reaches outside the picture, or the
// bitmap's pixel format cannot be drawn (only uncompressed 1, 4, 8, 16, 24 and 32
// bits per pixel, and 16 or 32 bits with colour masks, can).
bool DrawDib(DibSurface* surface, const CRect& destination, const CRect& source, const TBitmap_Base& dib);
