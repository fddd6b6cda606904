#include "dib.h"

#include <limits>
#include <utility>

#include "dib_header.h"

TBitmap_Base::~TBitmap_Base() { Free(); }

int TBitmap_Base::ColorsForDepth(int bitCount) {
    switch (bitCount) {
    case 1:
    case 4:
    case 8: return 1 << bitCount;
    default: return 0;
    }
}

bool TBitmap_Base::UpdateSizes() {
    const auto sizes = ComputeDibSizes(m_nWidth, m_nHeight, m_nBitCount, m_nColors, m_bMasks);
    if (!sizes) return false;
    m_nImageSize = sizes->imageSize;
    m_nPaletteSize = sizes->paletteSize;
    m_nDibSize = sizes->dibSize;
    return true;
}

void TBitmap_Base::Free() {
    m_hDib = MemoryBlock();
    m_pHeader = nullptr;
    m_pInfo = nullptr;
    m_pMasks = nullptr;
    m_pPalette = nullptr;
    m_pBits = nullptr;
}

void TBitmap_Base::Reset() {
    Free();
    m_nColors = 0;
    m_nWidth = 0;
    m_nHeight = 0;
    m_nBitCount = 0;
    m_nImageSize = 0;
    m_nPaletteSize = 0;
    m_nDibSize = 0;
    m_bMasks = false;
}

_TDIB::_TDIB(MemoryBlock block) {
    Reset();
    if (!block || block.Size() < kInfoHeaderSize) return;
    const BitmapInfoHeader header = ReadInfoHeader(block.Data());
    if (header.size != kInfoHeaderSize) return;
    if (header.clrUsed > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) return;

    m_nWidth = header.width;
    m_nHeight = header.height;
    m_nBitCount = header.bitCount;
    m_bMasks = header.compression == kCompressionBitFields;
    m_nColors = header.clrUsed != 0 ? static_cast<int>(header.clrUsed) : ColorsForDepth(m_nBitCount);
    // Nothing may ever be read past the block: a header that claims more than the
    // block holds is refused like a foreign header.
    if (!UpdateSizes() || m_nDibSize > block.Size()) {
        Reset();
        return;
    }

    m_hDib = std::move(block);
    m_pHeader = m_hDib.Data();
    m_pInfo = m_pHeader;
    const std::uint8_t* const table = m_pHeader + kInfoHeaderSize + (m_bMasks ? kMasksSize : 0);
    m_pMasks = m_bMasks ? m_pHeader + kInfoHeaderSize : nullptr;
    m_pPalette = m_nColors != 0 ? table : nullptr;
    m_pBits = table + m_nPaletteSize;
}
