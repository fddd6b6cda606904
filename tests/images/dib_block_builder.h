#pragma once

#include <cstddef>
#include <cstdint>

#include "dib_header.h"
#include "memory_block.h"

// A zero-filled block of `blockSize` bytes that starts with `header`.
inline MemoryBlock BlockWithHeader(const BitmapInfoHeader& header, std::size_t blockSize) {
    MemoryBlock block = MemoryBlock::Allocate(blockSize);
    if (blockSize >= kInfoHeaderSize) WriteInfoHeader(block.Data(), header);
    return block;
}

inline BitmapInfoHeader Header(int width, int height, int bitCount,
                               std::uint32_t compression = kCompressionRgb, std::uint32_t colorsUsed = 0) {
    BitmapInfoHeader header;
    header.width = width;
    header.height = height;
    header.bitCount = static_cast<std::uint16_t>(bitCount);
    header.compression = compression;
    header.clrUsed = colorsUsed;
    return header;
}
