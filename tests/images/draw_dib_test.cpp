#include "draw_dib.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "dib_block_builder.h"
#include "pixel_buffer_surface.h"

namespace {

constexpr std::uint32_t kBackground = 0xff123456u;
constexpr std::uint32_t kRed = 0xffff0000u;
constexpr std::uint32_t kGreen = 0xff00ff00u;
constexpr std::uint32_t kBlue = 0xff0000ffu;
constexpr std::uint32_t kWhite = 0xffffffffu;

// A 24-bit bitmap of width x height whose picture is red in its top half and
// blue in its bottom half, except a green patch at the top left (a quarter of
// the width, a tenth of the height).
_TDIB TwoBandBitmap(int width, int height) {
    const std::size_t rowBytes = *DibRowBytes(width, 24);
    MemoryBlock block = BlockWithHeader(Header(width, height, 24), 40 + rowBytes * height);
    for (int y = 0; y < height; ++y) {
        // Rows are stored bottom-up, pixels blue, green, red.
        std::uint8_t* row = block.Data() + 40 + rowBytes * (height - 1 - y);
        for (int x = 0; x < width; ++x) {
            std::uint8_t* pixel = row + 3 * x;
            const bool green = x < width / 4 && y < height / 10;
            const bool top = y < height / 2;
            pixel[0] = !green && !top ? 255 : 0;
            pixel[1] = green ? 255 : 0;
            pixel[2] = !green && top ? 255 : 0;
        }
    }
    return _TDIB(std::move(block));
}

// Strip-sized targets: a picture of the strip's size is copied as it is, one of
// twice its size is shrunk, one smaller is stretched; each fills exactly 79 x 550.
TEST(DrawDib, WholePictureFillsExactlyTheDestination) {
    for (const auto& [width, height] : {std::pair{79, 550}, std::pair{158, 1100}, std::pair{4, 10}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const _TDIB dib = TwoBandBitmap(width, height);
        PixelBufferSurface surface(81, 552, kBackground);
        ASSERT_TRUE(DrawDib(&surface, CRect{0, 0, 79, 550}, CRect{0, 0, width, height}, dib));

        EXPECT_EQ(surface.At(0, 0), kGreen);
        EXPECT_EQ(surface.At(78, 0), kRed);
        EXPECT_EQ(surface.At(40, 274), kRed);
        EXPECT_EQ(surface.At(40, 275), kBlue);
        EXPECT_EQ(surface.At(78, 549), kBlue);
        // Nothing beyond the destination's right and bottom edges.
        EXPECT_EQ(surface.At(79, 0), kBackground);
        EXPECT_EQ(surface.At(0, 550), kBackground);
    }
}

TEST(DrawDib, SourceRectangleCountsFromThePicturesTop) {
    const _TDIB dib = TwoBandBitmap(4, 10);
    PixelBufferSurface surface(2, 2, kBackground);
    ASSERT_TRUE(DrawDib(&surface, CRect{0, 0, 2, 2}, CRect{0, 0, 2, 2}, dib));
    EXPECT_EQ(surface.At(0, 0), kGreen);
    EXPECT_EQ(surface.At(1, 1), kRed);
    ASSERT_TRUE(DrawDib(&surface, CRect{0, 0, 2, 2}, CRect{2, 8, 4, 10}, dib));
    EXPECT_EQ(surface.At(0, 0), kBlue);
}

TEST(DrawDib, RefusesWhatCannotBeDrawn) {
    const _TDIB dib = TwoBandBitmap(4, 10);
    const _TDIB empty{MemoryBlock()};
    PixelBufferSurface surface(8, 8, kBackground);
    const CRect whole{0, 0, 4, 10};
    const CRect target{0, 0, 8, 8};

    EXPECT_FALSE(DrawDib(nullptr, target, whole, dib));
    EXPECT_FALSE(DrawDib(&surface, target, whole, empty));
    for (const CRect& source : {CRect{0, 0, 5, 10}, CRect{0, 0, 4, 11}, CRect{-1, 0, 4, 10},
                                CRect{0, 0, 0, 10}, CRect{4, 10, 0, 0}}) {
        EXPECT_FALSE(DrawDib(&surface, target, source, dib))
            << source.left << ',' << source.top << ',' << source.right << ',' << source.bottom;
    }
    EXPECT_FALSE(DrawDib(&surface, CRect{0, 0, 0, 8}, whole, dib));
    EXPECT_FALSE(DrawDib(&surface, CRect{8, 8, 0, 0}, whole, dib));
    EXPECT_EQ(surface.At(0, 0), kBackground);
}

struct FormatCase {
    std::string name;
    BitmapInfoHeader header;
    std::vector<std::uint8_t> afterHeader;  // masks, colour table, one row
    std::vector<std::uint32_t> row;         // what the row shows
};

class DrawDibFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(DrawDibFormat, ShowsTheStoredColours) {
    const FormatCase& c = GetParam();
    MemoryBlock block = BlockWithHeader(c.header, 40 + c.afterHeader.size());
    std::copy(c.afterHeader.begin(), c.afterHeader.end(), block.Data() + 40);
    const _TDIB dib(std::move(block));
    ASSERT_FALSE(dib.IsEmpty());

    const int width = static_cast<int>(c.row.size());
    PixelBufferSurface surface(width, 1, kBackground);
    ASSERT_TRUE(DrawDib(&surface, CRect{0, 0, width, 1}, CRect{0, 0, width, 1}, dib));
    for (int x = 0; x < width; ++x) EXPECT_EQ(surface.At(x, 0), c.row[x]) << "pixel " << x;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DrawDibFormat,
    testing::Values(FormatCase{"Mono1",
                               Header(3, 1, 1),
                               {0, 0, 0, 0, 255, 255, 255, 0, 0b10100000, 0, 0, 0},
                               {kWhite, 0xff000000u, kWhite}},
                    FormatCase{"Nibble4IndexPastTableIsBlack",
                               Header(2, 1, 4, kCompressionRgb, 1),
                               {0, 0, 255, 0, 0x05, 0, 0, 0},
                               {kRed, 0xff000000u}},
                    FormatCase{"Grey8",
                               Header(2, 1, 8, kCompressionRgb, 2),
                               {0, 0, 0, 0, 9, 9, 9, 0, 1, 0, 0, 0},
                               {0xff090909u, 0xff000000u}},
                    FormatCase{"Rgb555", Header(2, 1, 16), {0x00, 0x7c, 0x1f, 0x00}, {kRed, kBlue}},
                    FormatCase{"Rgb565WithMasks",
                               Header(1, 1, 16, kCompressionBitFields),
                               {0x00, 0xf8, 0, 0, 0xe0, 0x07, 0, 0, 0x1f, 0, 0, 0, 0xe0, 0x07, 0, 0},
                               {kGreen}},
                    FormatCase{"Bgr24", Header(1, 1, 24), {0x30, 0x20, 0x10, 0}, {0xff102030u}},
                    FormatCase{"Bgrx32", Header(1, 1, 32), {0x30, 0x20, 0x10, 0x99}, {0xff102030u}},
                    FormatCase{"Rgbx32WithMasks",
                               Header(1, 1, 32, kCompressionBitFields),
                               {0xff, 0, 0, 0, 0, 0xff, 0, 0, 0, 0, 0xff, 0, 0x10, 0x20, 0x30, 0},
                               {0xff102030u}}),
    [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

TEST(DrawDib, RefusesCompressedRows) {
    // Run-length coded rows (compression 1) and masks on a 24-bit bitmap.
    for (const BitmapInfoHeader& header : {Header(1, 1, 8, 1), Header(1, 1, 24, kCompressionBitFields)}) {
        const _TDIB dib(BlockWithHeader(header, 40 + 12 + 1024 + 4));
        ASSERT_FALSE(dib.IsEmpty());
        PixelBufferSurface surface(1, 1, kBackground);
        EXPECT_FALSE(DrawDib(&surface, CRect{0, 0, 1, 1}, CRect{0, 0, 1, 1}, dib));
    }
}

}  // namespace
