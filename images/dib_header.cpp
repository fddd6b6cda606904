#include "dib_header.h"

#include <limits>

namespace {

void WriteLittleEndian16(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t ReadLittleEndian16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

// a x b, or empty when it would not fit in a size_t.
std::optional<std::size_t> Multiply(std::size_t a, std::size_t b) {
    if (a != 0 && b > std::numeric_limits<std::size_t>::max() / a) return std::nullopt;
    return a * b;
}

std::optional<std::size_t> Add(std::size_t a, std::size_t b) {
    if (b > std::numeric_limits<std::size_t>::max() - a) return std::nullopt;
    return a + b;
}

}  // namespace

std::uint32_t ReadLittleEndian32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

void WriteLittleEndian32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

BitmapInfoHeader ReadInfoHeader(const std::uint8_t* at) {
    BitmapInfoHeader header;
    header.size = ReadLittleEndian32(at);
    header.width = static_cast<std::int32_t>(ReadLittleEndian32(at + 4));
    header.height = static_cast<std::int32_t>(ReadLittleEndian32(at + 8));
    header.planes = ReadLittleEndian16(at + 12);
    header.bitCount = ReadLittleEndian16(at + 14);
    header.compression = ReadLittleEndian32(at + 16);
    header.sizeImage = ReadLittleEndian32(at + 20);
    header.xPelsPerMeter = static_cast<std::int32_t>(ReadLittleEndian32(at + 24));
    header.yPelsPerMeter = static_cast<std::int32_t>(ReadLittleEndian32(at + 28));
    header.clrUsed = ReadLittleEndian32(at + 32);
    header.clrImportant = ReadLittleEndian32(at + 36);
    return header;
}

void WriteInfoHeader(std::uint8_t* at, const BitmapInfoHeader& header) {
    WriteLittleEndian32(at, header.size);
    WriteLittleEndian32(at + 4, static_cast<std::uint32_t>(header.width));
    WriteLittleEndian32(at + 8, static_cast<std::uint32_t>(header.height));
    WriteLittleEndian16(at + 12, header.planes);
    WriteLittleEndian16(at + 14, header.bitCount);
    WriteLittleEndian32(at + 16, header.compression);
    WriteLittleEndian32(at + 20, header.sizeImage);
    WriteLittleEndian32(at + 24, static_cast<std::uint32_t>(header.xPelsPerMeter));
    WriteLittleEndian32(at + 28, static_cast<std::uint32_t>(header.yPelsPerMeter));
    WriteLittleEndian32(at + 32, header.clrUsed);
    WriteLittleEndian32(at + 36, header.clrImportant);
}

std::optional<std::size_t> DibRowBytes(std::int64_t width, std::int64_t bitCount) {
    if (width < 0 || bitCount < 0) return std::nullopt;
    const auto bits = Multiply(static_cast<std::size_t>(bitCount), static_cast<std::size_t>(width));
    if (!bits) return std::nullopt;
    const auto padded = Add(*bits, 31);
    if (!padded) return std::nullopt;
    return *padded / 32 * 4;
}

std::optional<DibSizes> ComputeDibSizes(std::int64_t width, std::int64_t height, std::int64_t bitCount,
                                        std::int64_t colors, bool masks) {
    if (height < 0 || colors < 0) return std::nullopt;
    const auto rowBytes = DibRowBytes(width, bitCount);
    if (!rowBytes) return std::nullopt;
    const auto imageSize = Multiply(*rowBytes, static_cast<std::size_t>(height));
    const auto paletteSize = Multiply(4, static_cast<std::size_t>(colors));
    if (!imageSize || !paletteSize) return std::nullopt;
    const auto parts = Add(*imageSize, *paletteSize);
    if (!parts) return std::nullopt;
    const auto dibSize = Add(*parts, kInfoHeaderSize + (masks ? kMasksSize : 0));
    if (!dibSize) return std::nullopt;
    return DibSizes{*imageSize, *paletteSize, *dibSize};
}
