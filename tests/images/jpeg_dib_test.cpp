#include "jpeg_dib.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <jpeglib.h>

#include "dib.h"
#include "dib_header.h"
#include "libjpeg_rows.h"

namespace {

const std::string kData = LOHMIRA_IMAGES_TEST_DATA;

// A channel that went through lossy coding of a flat colour at quality 100.
void ExpectNear(int actual, int expected, const char* what) { EXPECT_NEAR(actual, expected, 3) << what; }

TEST(LoadJpegDib, ColourPictureGives24BitRowsBottomUpInBlueGreenRed) {
    MemoryBlock block = LoadJpegDib((kData + "/colour-79x550.jpg").c_str());
    ASSERT_TRUE(block);
    ASSERT_EQ(block.Size(), 240u * 550 + 40);  // rows of 237 bytes padded to 240, no colour table

    const BitmapInfoHeader header = ReadInfoHeader(block.Data());
    EXPECT_EQ(header.size, 40u);
    EXPECT_EQ(header.width, 79);
    EXPECT_EQ(header.height, 550);
    EXPECT_EQ(header.planes, 1);
    EXPECT_EQ(header.bitCount, 24);
    EXPECT_EQ(header.compression, 0u);
    EXPECT_EQ(header.sizeImage, 240u * 550);
    EXPECT_EQ(header.xPelsPerMeter, 2953);
    EXPECT_EQ(header.yPelsPerMeter, 2953);
    EXPECT_EQ(header.clrUsed, 0u);
    EXPECT_EQ(header.clrImportant, 0u);

    const std::uint8_t* rows = block.Data() + 40;
    const std::uint8_t* lastRow = rows + 240 * 549;  // the picture's top row: red
    const std::uint8_t* firstRow = rows;             // the picture's bottom row: blue
    for (int x : {0, 40, 78}) {
        ExpectNear(lastRow[3 * x], 0, "top blue");
        ExpectNear(lastRow[3 * x + 1], 0, "top green");
        ExpectNear(lastRow[3 * x + 2], 255, "top red");
        ExpectNear(firstRow[3 * x], 255, "bottom blue");
        ExpectNear(firstRow[3 * x + 2], 0, "bottom red");
    }
    for (int row : {0, 275, 549}) {
        for (int pad = 237; pad < 240; ++pad) EXPECT_EQ(rows[240 * row + pad], 0) << "row " << row;
    }

    const _TDIB dib(std::move(block));
    EXPECT_FALSE(dib.IsEmpty());
    EXPECT_EQ(dib.m_pPalette, nullptr);
}

// The decoder's own rows, top row first.
std::vector<std::vector<JSAMPLE>> DecodersRows(const std::string& path) {
    std::vector<std::vector<JSAMPLE>> rows;
    DecodeWithLibjpegDefaults(path.c_str(), [&rows](const JSAMPLE* row, JDIMENSION samples) {
        rows.emplace_back(row, row + samples);
    });
    return rows;
}

// Every sample of every row, compared with what the decoder gives: row order
// reversed, colour pixels stored blue, green, red, grey samples as they are.
TEST(LoadJpegDib, BlockHoldsTheDecodersRowsBottomUp) {
    for (const char* name : {"colour-79x550.jpg", "grey-79x550.jpg", "truncated.jpg"}) {
        SCOPED_TRACE(name);
        const std::string path = kData + "/" + name;
        testing::internal::CaptureStderr();  // the truncated file's warning
        const auto expected = DecodersRows(path);
        MemoryBlock block = LoadJpegDib(path.c_str());
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(block);
        const BitmapInfoHeader header = ReadInfoHeader(block.Data());
        const int components = header.bitCount / 8;
        const std::size_t rowBytes = *DibRowBytes(header.width, header.bitCount);
        const std::uint8_t* rows = block.Data() + 40 + 4 * header.clrUsed;
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(header.height));
        for (int n = 0; n < header.height; ++n) {
            const std::uint8_t* stored = rows + rowBytes * static_cast<std::size_t>(header.height - 1 - n);
            for (int x = 0; x < header.width; ++x) {
                for (int c = 0; c < components; ++c) {
                    const int source = components == 3 ? 2 - c : c;
                    ASSERT_EQ(stored[components * x + c], expected[n][components * x + source])
                        << "picture row " << n << ", pixel " << x << ", byte " << c;
                }
            }
        }
    }
}

TEST(LoadJpegDib, GreyPictureGives8BitRowsWithAGreyRamp) {
    MemoryBlock block = LoadJpegDib((kData + "/grey-79x550.jpg").c_str());
    ASSERT_TRUE(block);
    ASSERT_EQ(block.Size(), 80u * 550 + 4 * 256 + 40);

    const BitmapInfoHeader header = ReadInfoHeader(block.Data());
    EXPECT_EQ(header.bitCount, 8);
    EXPECT_EQ(header.clrUsed, 256u);
    EXPECT_EQ(header.sizeImage, 80u * 550);
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t* entry = block.Data() + 40 + 4 * i;
        ASSERT_TRUE(entry[0] == i && entry[1] == i && entry[2] == i && entry[3] == 0) << "entry " << i;
    }
    const std::uint8_t* rows = block.Data() + 40 + 1024;
    ExpectNear(rows[80 * 549 + 10], 0, "top: black");
    ExpectNear(rows[10], 255, "bottom: white");
    for (int row = 0; row < 550; ++row) ASSERT_EQ(rows[80 * row + 79], 0) << "padding of row " << row;
}

TEST(LoadJpegDib, TruncatedFileKeepsTheRowsDecodedBeforeItsEnd) {
    testing::internal::CaptureStderr();
    MemoryBlock block = LoadJpegDib((kData + "/truncated.jpg").c_str());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Premature end of JPEG file"), std::string::npos);
    ASSERT_TRUE(block);
    ASSERT_EQ(block.Size(), 240u * 550 + 40);
    ExpectNear(block.Data()[40 + 240 * 549 + 2], 255, "top row red");
}

TEST(LoadJpegDib, NoImageWithoutAMessageForColourSpacesOtherThanGreyAndRgb) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadJpegDib((kData + "/cmyk-8x8.jpg").c_str()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(LoadJpegDib, NoImageAfterTheDecodersMessageForAFileThatIsNoJpeg) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadJpegDib((kData + "/not-a-jpeg.jpg").c_str()));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Not a JPEG file"), std::string::npos);
}

TEST(LoadJpegDib, MissingFileIsReportedOnStandardError) {
    const std::string path = kData + "/no such picture.jpg";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadJpegDib(path.c_str()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "can't open " + path + "\n");
}

// Writes a small flat JPEG and then changes the size in its frame header to the
// claimed one, so that a decoder meets the claim before any picture data.
std::string JpegClaiming(unsigned width, unsigned height, J_COLOR_SPACE colourSpace, int components) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors;
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = 8;
    encoder.image_height = 8;
    encoder.input_components = components;
    encoder.in_color_space = colourSpace;
    jpeg_set_defaults(&encoder);
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(8 * components), 128);
    JSAMPROW rowPointer = row.data();
    while (encoder.next_scanline < encoder.image_height) jpeg_write_scanlines(&encoder, &rowPointer, 1);
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);

    std::string jpeg(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    const std::size_t frame = jpeg.find("\xff\xc0");  // baseline frame: length, precision, height, width
    jpeg[frame + 5] = static_cast<char>(height >> 8);
    jpeg[frame + 6] = static_cast<char>(height);
    jpeg[frame + 7] = static_cast<char>(width >> 8);
    jpeg[frame + 8] = static_cast<char>(width);

    const std::string path =
        (std::filesystem::temp_directory_path() /
         ("lohmira-claim-" + std::to_string(width) + "x" + std::to_string(height) + ".jpg"))
            .string();
    std::ofstream(path, std::ios::binary) << jpeg;
    return path;
}

// The sizes are refused from the header alone, before the decoder or the loader
// allocates anything that grows with the picture.
TEST(LoadJpegDib, AbsurdSizesGiveNoImage) {
    const struct {
        unsigned width, height;
        J_COLOR_SPACE space;
        int components;
    } kClaims[] = {
        {16385, 8, JCS_RGB, 3},  // one side too long
        {8, 16385, JCS_GRAYSCALE, 1},
        {16384, 16384, JCS_GRAYSCALE, 1},  // 256 MiB of grey rows
        {4800, 4800, JCS_RGB, 3},          // 66 MB of colour rows, just over 64 MiB
    };
    for (const auto& claim : kClaims) {
        const std::string path = JpegClaiming(claim.width, claim.height, claim.space, claim.components);
        SCOPED_TRACE(path);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadJpegDib(path.c_str()));
        testing::internal::GetCapturedStderr();
        std::filesystem::remove(path);
    }
}

// A small colour picture in a progressive JPEG, as encoders write it (ten scans).
std::string ProgressiveJpeg() {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors;
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &bytes, &size);
    encoder.image_width = 32;
    encoder.image_height = 16;
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    jpeg_set_defaults(&encoder);
    jpeg_simple_progression(&encoder);
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> row(32 * 3);
    JSAMPROW rowPointer = row.data();
    while (encoder.next_scanline < encoder.image_height) {
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<JSAMPLE>(i * 7 + encoder.next_scanline * 13);
        jpeg_write_scanlines(&encoder, &rowPointer, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string jpeg(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return jpeg;
}

std::string WriteTemporary(const std::string& name, const std::string& bytes) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Every scan is a pass over the whole picture: a file that repeats its last scan
// many times is small but would keep the decoder busy for minutes at full size.
// An honest progressive picture decodes; one with too many scans gives no image.
TEST(LoadJpegDib, AProgressivePictureDecodesButOneOfTooManyScansIsRefused) {
    const std::string honest = ProgressiveJpeg();
    const std::size_t lastScan = honest.rfind("\xff\xda");  // the last start-of-scan marker
    const std::size_t end = honest.rfind("\xff\xd9");       // end of image
    ASSERT_NE(lastScan, std::string::npos);
    ASSERT_EQ(end, honest.size() - 2);
    const std::string scan = honest.substr(lastScan, end - lastScan);

    for (const int extraScans : {0, 90, 150}) {
        SCOPED_TRACE(extraScans);
        std::string jpeg = honest.substr(0, end);
        for (int n = 0; n < extraScans; ++n) jpeg += scan;
        jpeg += "\xff\xd9";
        const std::string path = WriteTemporary("lohmira-scans.jpg", jpeg);
        testing::internal::CaptureStderr();  // the decoder warns of the repeated scan
        MemoryBlock block = LoadJpegDib(path.c_str());
        const std::string message = testing::internal::GetCapturedStderr();
        std::filesystem::remove(path);
        if (extraScans < kMaxJpegScans) {
            ASSERT_TRUE(block) << message;
            EXPECT_EQ(ReadInfoHeader(block.Data()).width, 32);
        } else {
            EXPECT_FALSE(block);
            EXPECT_NE(message.find("more than 100 scans"), std::string::npos) << message;
        }
    }
}

// A FIFO without a writer would hold a plain open for ever, and /dev/zero never
// ends: neither is read.
TEST(LoadJpegDib, OnlyARegularFileIsRead) {
    const std::string fifo = (std::filesystem::temp_directory_path() / "lohmira-picture-fifo.jpg").string();
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero"), kData}) {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LoadJpegDib(path.c_str())) << path;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "can't open " + path + ": not a regular file\n");
    }
    std::filesystem::remove(fifo);
}

}  // namespace
