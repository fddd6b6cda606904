#include "draw_dib.h"

#include <bit>
#include <cstddef>
#include <optional>
#include <vector>

#include "dib_header.h"

namespace {

constexpr std::uint32_t kOpaque = 0xff000000u;

std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return kOpaque | (red << 16) | (green << 8) | blue;
}

// One channel of a masked pixel, scaled to 0..255.
std::uint32_t MaskedChannel(std::uint32_t value, std::uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const std::uint32_t maximum = mask >> shift;
    const std::uint32_t channel = (value & mask) >> shift;
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(channel) * 255 / maximum);
}

struct ChannelMasks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
};

// Reads pixels of one stored row and turns them into 0xffRRGGBB.
class RowReader {
public:
    static std::optional<RowReader> For(const TBitmap_Base& dib) {
        const std::uint32_t compression = ReadInfoHeader(dib.m_pInfo).compression;
        RowReader reader(dib);
        switch (dib.m_nBitCount) {
        case 1:
        case 4:
        case 8:
        case 24:
            if (compression != kCompressionRgb) return std::nullopt;
            return reader;
        case 16:
        case 32:
            if (compression == kCompressionBitFields) {
                reader.m_masks = {ReadLittleEndian32(dib.m_pMasks), ReadLittleEndian32(dib.m_pMasks + 4),
                                  ReadLittleEndian32(dib.m_pMasks + 8)};
            } else if (compression != kCompressionRgb) {
                return std::nullopt;
            } else if (dib.m_nBitCount == 16) {
                reader.m_masks = {0x7c00, 0x03e0, 0x001f};  // five bits per channel
            } else {
                reader.m_masks = {0x00ff0000, 0x0000ff00, 0x000000ff};
            }
            return reader;
        default: return std::nullopt;
        }
    }

    std::uint32_t Pixel(const std::uint8_t* row, int x) const {
        switch (m_bitCount) {
        case 1: return Indexed((row[x / 8] >> (7 - x % 8)) & 0x1);
        case 4: return Indexed((row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xf);
        case 8: return Indexed(row[x]);
        case 16: return Masked(static_cast<std::uint32_t>(row[2 * x] | (row[2 * x + 1] << 8)));
        case 24: {
            const std::uint8_t* p = row + 3 * static_cast<std::size_t>(x);
            return Rgb(p[2], p[1], p[0]);  // stored blue, green, red
        }
        default: return Masked(ReadLittleEndian32(row + 4 * static_cast<std::size_t>(x)));
        }
    }

private:
    explicit RowReader(const TBitmap_Base& dib)
        : m_bitCount(dib.m_nBitCount), m_palette(dib.m_pPalette), m_colors(dib.m_nColors) {}

    // An index past the colour table shows black.
    std::uint32_t Indexed(unsigned index) const {
        if (m_palette == nullptr || index >= static_cast<unsigned>(m_colors)) return kOpaque;
        const std::uint8_t* entry = m_palette + 4 * static_cast<std::size_t>(index);
        return Rgb(entry[2], entry[1], entry[0]);
    }

    std::uint32_t Masked(std::uint32_t value) const {
        return Rgb(MaskedChannel(value, m_masks.red), MaskedChannel(value, m_masks.green),
                   MaskedChannel(value, m_masks.blue));
    }

    int m_bitCount;
    const std::uint8_t* m_palette;
    int m_colors;
    ChannelMasks m_masks;
};

bool IsProper(const CRect& rect) { return rect.Width() > 0 && rect.Height() > 0; }

bool LiesWithin(const CRect& rect, int width, int height) {
    return rect.left >= 0 && rect.top >= 0 && rect.right <= width && rect.bottom <= height;
}

}  // namespace

bool DrawDib(DibSurface* surface, const CRect& destination, const CRect& source, const TBitmap_Base& dib) {
    if (surface == nullptr || dib.IsEmpty()) return false;
    if (!IsProper(destination) || !IsProper(source) || !LiesWithin(source, dib.m_nWidth, dib.m_nHeight)) {
        return false;
    }
    const auto reader = RowReader::For(dib);
    if (!reader) return false;

    const std::size_t rowBytes = *DibRowBytes(dib.m_nWidth, dib.m_nBitCount);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(source.Width()) *
                                      static_cast<std::size_t>(source.Height()));
    std::uint32_t* out = pixels.data();
    for (int y = source.top; y < source.bottom; ++y) {
        // The top row of the picture is the last row of the block.
        const std::uint8_t* row = dib.m_pBits + static_cast<std::size_t>(dib.m_nHeight - 1 - y) * rowBytes;
        for (int x = source.left; x < source.right; ++x) *out++ = reader->Pixel(row, x);
    }
    return surface->StretchPixels(destination, DibPixels{source.Width(), source.Height(), pixels.data()});
}
