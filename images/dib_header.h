#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// The layout of a packed device-independent bitmap (DIB) in memory: a 40-byte
// information header, three 32-bit colour masks when the compression is "bit
// fields", a colour table of 4 bytes per colour (blue, green, red, 0), then the
// pixel rows, bottom row first, each padded to a multiple of 4 bytes. All numbers
// are little-endian.

inline constexpr std::uint32_t kInfoHeaderSize = 40;
inline constexpr std::size_t kMasksSize = 12;
inline constexpr std::uint32_t kCompressionRgb = 0;
inline constexpr std::uint32_t kCompressionBitFields = 3;

struct BitmapInfoHeader {
    std::uint32_t size = kInfoHeaderSize;
    std::int32_t width = 0;
    std::int32_t height = 0;  // positive: rows stored bottom-up
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = kCompressionRgb;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;
};

// Reads the 40 bytes at `at`.
BitmapInfoHeader ReadInfoHeader(const std::uint8_t* at);
// Writes the 40 bytes at `at`.
void WriteInfoHeader(std::uint8_t* at, const BitmapInfoHeader& header);

std::uint32_t ReadLittleEndian32(const std::uint8_t* at);
void WriteLittleEndian32(std::uint8_t* at, std::uint32_t value);

// Bytes of one pixel row: ((bitCount x width + 31) / 32) x 4.
// Empty when the width is negative or the result does not fit in a size_t.
std::optional<std::size_t> DibRowBytes(std::int64_t width, std::int64_t bitCount);

// The byte sizes of a DIB's parts, computed without overflow.
struct DibSizes {
    std::size_t imageSize = 0;    // row bytes x height
    std::size_t paletteSize = 0;  // 4 x colours
    std::size_t dibSize = 0;      // header, masks, colour table and rows
};

// Empty when a value is negative or a size would overflow.
std::optional<DibSizes> ComputeDibSizes(std::int64_t width, std::int64_t height, std::int64_t bitCount,
                                        std::int64_t colors, bool masks);
