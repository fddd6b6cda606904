// JPEG loading into a bitmap block against the decoder alone: the same library
// calls, row by row into one row buffer, but no block built. The ratio of the two
// times is the cost of the block: its allocation, its header and putting each row
// in place.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <jpeglib.h>

#include "jpeg_dib.h"
#include "libjpeg_rows.h"

namespace {

const std::string kStripBanner = std::string(LOHMIRA_DATA_DIR) + "/banner-fuenftel.jpg";

// A photo-sized colour picture (3000 x 2000, smooth shading with fine noise, as a
// camera gives), written once per run.
const std::string& PhotoPath() {
    static const std::string path = [] {
        const std::string file =
            (std::filesystem::temp_directory_path() / "lohmira-bench-photo.jpg").string();
        constexpr int kWidth = 3000;
        constexpr int kHeight = 2000;
        jpeg_compress_struct encoder{};
        jpeg_error_mgr errors;
        encoder.err = jpeg_std_error(&errors);
        jpeg_create_compress(&encoder);
        FILE* out = std::fopen(file.c_str(), "wb");
        jpeg_stdio_dest(&encoder, out);
        encoder.image_width = kWidth;
        encoder.image_height = kHeight;
        encoder.input_components = 3;
        encoder.in_color_space = JCS_RGB;
        jpeg_set_defaults(&encoder);
        jpeg_set_quality(&encoder, 85, TRUE);
        jpeg_start_compress(&encoder, TRUE);
        std::vector<JSAMPLE> row(3 * kWidth);
        unsigned noise = 12345;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                noise = noise * 1103515245u + 12345u;
                const int grain = static_cast<int>((noise >> 16) % 24);
                row[3 * x] = static_cast<JSAMPLE>((x * 200 / kWidth + grain) & 0xff);
                row[3 * x + 1] = static_cast<JSAMPLE>((y * 200 / kHeight + grain) & 0xff);
                row[3 * x + 2] = static_cast<JSAMPLE>(((x + y) * 100 / kWidth + grain) & 0xff);
            }
            JSAMPROW pointer = row.data();
            jpeg_write_scanlines(&encoder, &pointer, 1);
        }
        jpeg_finish_compress(&encoder);
        jpeg_destroy_compress(&encoder);
        std::fclose(out);
        return file;
    }();
    return path;
}

// The decoder alone: the loader's calls, the rows dropped after reading.
void DecodeOnly(const char* path) {
    DecodeWithLibjpegDefaults(path, [](const JSAMPLE* row, JDIMENSION) { benchmark::DoNotOptimize(row[0]); });
}

void BM_DecodeOnly_Strip(benchmark::State& state) {
    for (auto _ : state) DecodeOnly(kStripBanner.c_str());
}

void BM_LoadJpegDib_Strip(benchmark::State& state) {
    for (auto _ : state) {
        MemoryBlock block = LoadJpegDib(kStripBanner.c_str());
        if (!block) std::abort();
        benchmark::DoNotOptimize(block.Data());
    }
}

void BM_DecodeOnly_Photo(benchmark::State& state) {
    const std::string& path = PhotoPath();
    for (auto _ : state) DecodeOnly(path.c_str());
}

void BM_LoadJpegDib_Photo(benchmark::State& state) {
    const std::string& path = PhotoPath();
    for (auto _ : state) {
        MemoryBlock block = LoadJpegDib(path.c_str());
        if (!block) std::abort();
        benchmark::DoNotOptimize(block.Data());
    }
}

// Pairs run back to back, so that both sides of a ratio see the same machine load.
BENCHMARK(BM_DecodeOnly_Strip);
BENCHMARK(BM_LoadJpegDib_Strip);
BENCHMARK(BM_DecodeOnly_Photo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadJpegDib_Photo)->Unit(benchmark::kMillisecond);

}  // namespace
