#pragma once

#include <cstddef>
#include <cstdint>

#include "memory_block.h"

// A bitmap held as one packed DIB block (layout in dib_header.h). The fields
// describe the block; the addresses point into it and stay valid for the
// bitmap's life, so drawing needs no further preparation.
class TBitmap_Base {
public:
    virtual ~TBitmap_Base();  // gives up the block (Free)

    TBitmap_Base(const TBitmap_Base&) = delete;
    TBitmap_Base& operator=(const TBitmap_Base&) = delete;

    // 2^bitCount colour-table entries for 1, 4 and 8 bits per pixel; 0 otherwise.
    static int ColorsForDepth(int bitCount);

    // Recomputes m_nImageSize, m_nPaletteSize and m_nDibSize from width, height,
    // bit count, colours and masks. False (sizes left as they were) when a value is
    // negative or a size would overflow.
    bool UpdateSizes();

    // Frees the block; the bitmap then holds none (handle and addresses null).
    void Free();

    // Every field back to its empty value; the block (if any) is freed.
    void Reset();

    bool IsEmpty() const { return !m_hDib; }

    int m_nColors = 0;                         // colour-table entries
    int m_nWidth = 0;                          // pixels
    int m_nHeight = 0;                         // pixels; rows are stored bottom-up
    int m_nBitCount = 0;                       // bits per pixel
    std::size_t m_nImageSize = 0;              // bytes of pixel rows: row bytes x height
    std::size_t m_nPaletteSize = 0;            // bytes of colour table: 4 x m_nColors
    std::size_t m_nDibSize = 0;                // bytes of header, masks, table and rows
    const std::uint8_t* m_pMasks = nullptr;    // the red, green, blue masks, or null
    bool m_bMasks = false;                     // the block carries colour masks
    const std::uint8_t* m_pHeader = nullptr;   // the information header at the block's start
    const std::uint8_t* m_pBits = nullptr;     // the pixel rows
    const std::uint8_t* m_pPalette = nullptr;  // the colour table, or null without one
    MemoryBlock m_hDib;                        // the block, owned
    const std::uint8_t* m_pInfo = nullptr;     // the same as m_pHeader, handed to drawing

protected:
    TBitmap_Base() = default;
};

// A bitmap made from a block that somebody else filled, such as the JPEG loader.
class _TDIB : public TBitmap_Base {
public:
    // Takes the block over. The bitmap stays empty (and the block is freed at once)
    // when the block is empty, its header is not the 40-byte information header, or
    // the header describes a negative size, or more pixel rows, colours or masks
    // than the block holds.
    explicit _TDIB(MemoryBlock block);
};
