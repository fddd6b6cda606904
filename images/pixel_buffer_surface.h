#pragma once

#include <cstdint>
#include <vector>

#include "draw_dib.h"

// A drawing surface in plain memory: width x height pixels, 0xffRRGGBB, top row
// first. Stretches by taking, for each target pixel, the source pixel under its
// centre; whatever falls outside the buffer is cut off.
class PixelBufferSurface : public DibSurface {
public:
    PixelBufferSurface(int width, int height, std::uint32_t background);

    bool StretchPixels(const CRect& destination, const DibPixels& pixels) override;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    std::uint32_t At(int x, int y) const;

private:
    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
};
