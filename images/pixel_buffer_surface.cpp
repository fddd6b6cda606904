#include "pixel_buffer_surface.h"

#include <algorithm>
#include <cstddef>

namespace {

// The source index under the centre of target pixel `target` of `targetSize`.
int SourceIndex(int target, int targetSize, int sourceSize) {
    return static_cast<int>((2 * static_cast<std::int64_t>(target) + 1) * sourceSize / (2 * targetSize));
}

}  // namespace

PixelBufferSurface::PixelBufferSurface(int width, int height, std::uint32_t background)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), background) {}

std::uint32_t PixelBufferSurface::At(int x, int y) const {
    return m_pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) +
                       static_cast<std::size_t>(x));
}

bool PixelBufferSurface::StretchPixels(const CRect& destination, const DibPixels& pixels) {
    if (destination.Width() <= 0 || destination.Height() <= 0 || pixels.width <= 0 || pixels.height <= 0) {
        return false;
    }
    const int top = std::max(destination.top, 0);
    const int bottom = std::min(destination.bottom, m_height);
    const int left = std::max(destination.left, 0);
    const int right = std::min(destination.right, m_width);
    for (int y = top; y < bottom; ++y) {
        const int sourceY = SourceIndex(y - destination.top, destination.Height(), pixels.height);
        const std::uint32_t* sourceRow = pixels.pixels + static_cast<std::size_t>(sourceY) * pixels.width;
        std::uint32_t* targetRow = m_pixels.data() + static_cast<std::size_t>(y) * m_width;
        for (int x = left; x < right; ++x) {
            targetRow[x] = sourceRow[SourceIndex(x - destination.left, destination.Width(), pixels.width)];
        }
    }
    return true;
}
