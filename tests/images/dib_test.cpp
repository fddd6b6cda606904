#include "dib.h"

#include <cstddef>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "dib_block_builder.h"

namespace {

struct LayoutCase {
    std::string name;
    BitmapInfoHeader header;
    int colors;
    std::size_t masksAt;    // 0: no masks
    std::size_t paletteAt;  // 0: no colour table
    std::size_t bitsAt;
    std::size_t imageSize;
};

class DibLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(DibLayout, FieldsAndAddressesFollowTheHeader) {
    const LayoutCase& c = GetParam();
    const std::size_t dibSize = c.bitsAt + c.imageSize;
    MemoryBlock block = BlockWithHeader(c.header, dibSize);
    const std::uint8_t* start = block.Data();
    _TDIB dib(std::move(block));

    ASSERT_FALSE(dib.IsEmpty());
    EXPECT_EQ(dib.m_pHeader, start);
    EXPECT_EQ(dib.m_pInfo, start);
    EXPECT_EQ(dib.m_nWidth, c.header.width);
    EXPECT_EQ(dib.m_nHeight, c.header.height);
    EXPECT_EQ(dib.m_nBitCount, c.header.bitCount);
    EXPECT_EQ(dib.m_nColors, c.colors);
    EXPECT_EQ(dib.m_bMasks, c.masksAt != 0);
    EXPECT_EQ(dib.m_pMasks, c.masksAt != 0 ? start + c.masksAt : nullptr);
    EXPECT_EQ(dib.m_pPalette, c.paletteAt != 0 ? start + c.paletteAt : nullptr);
    EXPECT_EQ(dib.m_pBits, start + c.bitsAt);
    EXPECT_EQ(dib.m_nImageSize, c.imageSize);
    EXPECT_EQ(dib.m_nPaletteSize, 4 * static_cast<std::size_t>(c.colors));
    EXPECT_EQ(dib.m_nDibSize, dibSize);
}

// Row bytes: ((bits x width + 31) / 32) x 4.
INSTANTIATE_TEST_SUITE_P(
    Blocks, DibLayout,
    testing::Values(
        LayoutCase{"Rgb24NoTable", Header(79, 550, 24), 0, 0, 0, 40, 240 * 550},
        LayoutCase{"Grey8FullTable", Header(79, 550, 8), 256, 0, 40, 40 + 1024, 80 * 550},
        LayoutCase{"Indexed8UsesColorsUsed", Header(3, 2, 8, kCompressionRgb, 16), 16, 0, 40, 40 + 64, 4 * 2},
        LayoutCase{"Mono1", Header(33, 3, 1), 2, 0, 40, 48, 8 * 3},
        LayoutCase{"Nibble4", Header(9, 1, 4), 16, 0, 40, 104, 8},
        LayoutCase{"BitFields32MasksAt40TableAt52", Header(2, 2, 32, kCompressionBitFields), 0, 40, 0, 52,
                   16},
        LayoutCase{"BitFields16WithTable", Header(3, 1, 16, kCompressionBitFields, 2), 2, 40, 52, 60, 8},
        LayoutCase{"Empty0x0", Header(0, 0, 24), 0, 0, 0, 40, 0}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

struct RefusalCase {
    std::string name;
    BitmapInfoHeader header;
    std::size_t blockSize;
};

class DibRefusal : public testing::TestWithParam<RefusalCase> {};

// The block is freed at construction (the sanitizer run would see a leak or a
// second free) and the bitmap holds nothing.
TEST_P(DibRefusal, LeavesTheBitmapEmpty) {
    const RefusalCase& c = GetParam();
    _TDIB dib(BlockWithHeader(c.header, c.blockSize));
    EXPECT_TRUE(dib.IsEmpty());
    EXPECT_EQ(dib.m_pHeader, nullptr);
    EXPECT_EQ(dib.m_pBits, nullptr);
    EXPECT_EQ(dib.m_pPalette, nullptr);
    EXPECT_EQ(dib.m_nWidth, 0);
    EXPECT_EQ(dib.m_nDibSize, 0u);
}

BitmapInfoHeader WithSize(BitmapInfoHeader header, std::uint32_t size) {
    header.size = size;
    return header;
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, DibRefusal,
    testing::Values(RefusalCase{"CoreHeaderOf12Bytes", WithSize(Header(2, 2, 24), 12), 40 + 16},
                    RefusalCase{"V5HeaderOf124Bytes", WithSize(Header(2, 2, 24), 124), 200},
                    RefusalCase{"BlockShorterThanAHeader", Header(0, 0, 24), 39},
                    RefusalCase{"OneRowMissing", Header(79, 550, 24), 40 + 240 * 549},
                    RefusalCase{"LastByteMissing", Header(79, 550, 24), 40 + 240 * 550 - 1},
                    RefusalCase{"TableLongerThanTheBlock", Header(1, 1, 8, kCompressionRgb, 0xffffffffu),
                                40 + 1024 + 4},
                    RefusalCase{"MasksWithoutRoom", Header(0, 0, 32, kCompressionBitFields), 40 + 8},
                    RefusalCase{"TableMissing", Header(1, 1, 8), 40 + 4},
                    RefusalCase{"NegativeWidth", Header(-4, 1, 24), 1000},
                    RefusalCase{"NegativeHeight", Header(4, -1, 24), 1000},
                    RefusalCase{"HugeSizesThatWrapAround", Header(0x7fffffff, 0x7fffffff, 0xffff), 1000}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST(Dib, EmptyBlockGivesAnEmptyBitmap) {
    _TDIB dib{MemoryBlock()};
    EXPECT_TRUE(dib.IsEmpty());
}

TEST(Dib, ColorsForDepth) {
    const std::pair<int, int> kDepths[] = {{1, 2}, {4, 16}, {8, 256}, {0, 0},
                                           {2, 0}, {16, 0}, {24, 0},  {32, 0}};
    for (const auto& [bitCount, colors] : kDepths)
        EXPECT_EQ(TBitmap_Base::ColorsForDepth(bitCount), colors) << bitCount;
}

TEST(Dib, ResetEmptiesAndFreesTheBlock) {
    _TDIB dib(BlockWithHeader(Header(1, 1, 24), 44));
    ASSERT_FALSE(dib.IsEmpty());
    dib.Reset();
    EXPECT_TRUE(dib.IsEmpty());
    EXPECT_EQ(dib.m_nBitCount, 0);
    EXPECT_EQ(dib.m_nImageSize, 0u);
    EXPECT_EQ(dib.m_pInfo, nullptr);
}

}  // namespace
