#include "jpeg_dib.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

#include "dib_header.h"
#include "readable_file.h"

namespace {

constexpr std::int32_t kPixelsPerMetre = 2953;  // 75 dots per inch
constexpr int kGreyLevels = 256;

// The library's error manager with the place to return to when it gives up. The
// library's own manager comes first, so the pointer it hands around is also a
// pointer to this whole record.
struct LoaderErrors {
    jpeg_error_mgr library;
    std::jmp_buf returnToLoader;
};

// The library must not continue after a fatal error: its message goes to standard
// error, and control goes back to the loader, which cleans up.
[[noreturn]] void ReturnToLoader(j_common_ptr decoder) {
    (*decoder->err->output_message)(decoder);
    std::longjmp(reinterpret_cast<LoaderErrors*>(decoder->err)->returnToLoader, 1);
}

// The loader's own message, told through the library's error manager like the
// library's messages.
constexpr int kTooManyScansMessage = 1000;
const char* const kLoaderMessages[] = {"Picture has more than %d scans, not decoded"};

// Called by the library while it reads the picture's scans: gives up on a file
// with more scans than a real picture has.
void StopAfterTooManyScans(j_common_ptr common) {
    if (!common->is_decompressor) return;
    if (reinterpret_cast<j_decompress_ptr>(common)->input_scan_number <= kMaxJpegScans) return;
    common->err->msg_code = kTooManyScansMessage;
    common->err->msg_parm.i[0] = kMaxJpegScans;
    (*common->err->error_exit)(common);
}

void WriteDibHeaderAndGreyRamp(std::uint8_t* dib, const jpeg_decompress_struct& decoder, int bitCount,
                               std::size_t imageSize) {
    BitmapInfoHeader header;
    header.width = static_cast<std::int32_t>(decoder.output_width);
    header.height = static_cast<std::int32_t>(decoder.output_height);
    header.bitCount = static_cast<std::uint16_t>(bitCount);
    header.sizeImage = static_cast<std::uint32_t>(imageSize);
    header.xPelsPerMeter = kPixelsPerMetre;
    header.yPelsPerMeter = kPixelsPerMetre;
    header.clrUsed = bitCount == 8 ? kGreyLevels : 0;
    WriteInfoHeader(dib, header);
    if (bitCount != 8) return;
    std::uint8_t* entry = dib + kInfoHeaderSize;
    for (int level = 0; level < kGreyLevels; ++level, entry += 4) {
        entry[0] = entry[1] = entry[2] = static_cast<std::uint8_t>(level);  // blue, green, red; 4th byte 0
    }
}

void StoreRow(std::uint8_t* target, const JSAMPLE* samples, JDIMENSION width, int bitCount,
              bool inBitmapOrder) {
    if (bitCount == 8 || inBitmapOrder) {
        std::memcpy(target, samples,
                    static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount / 8));
        return;
    }
    for (JDIMENSION x = 0; x < width; ++x, samples += 3, target += 3) {
        target[0] = samples[2];  // the library gives red, green, blue; the bitmap keeps blue, green, red
        target[1] = samples[1];
        target[2] = samples[0];
    }
}

// Decodes the open file into a freshly allocated block (std::calloc) and gives
// its size in `dibSize`; null when there is no image. The library's fatal errors
// jump back into this function: between setjmp and the jump nothing lives that
// has a destructor, and the block is freed on the way out.
std::uint8_t* DecodeToDib(std::FILE* file, std::size_t* dibSize) {
    jpeg_decompress_struct decoder{};
    LoaderErrors errors;
    std::uint8_t* volatile dib = nullptr;

    decoder.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = ReturnToLoader;
    errors.library.addon_message_table = kLoaderMessages;
    errors.library.first_addon_message = kTooManyScansMessage;
    errors.library.last_addon_message = kTooManyScansMessage;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = StopAfterTooManyScans;
    if (setjmp(errors.returnToLoader) != 0) {
        jpeg_destroy_decompress(&decoder);
        std::free(dib);
        return nullptr;
    }
    jpeg_create_decompress(&decoder);
    decoder.progress = &progress;
    jpeg_stdio_src(&decoder, file);
    jpeg_read_header(&decoder, TRUE);

    // Scaling stays 1/1, so the picture's size is the output's size: refuse an
    // absurd one before the decoder allocates anything that grows with it.
    int bitCount = decoder.out_color_space == JCS_GRAYSCALE ? 8 : 24;
    const auto sizes = ComputeDibSizes(decoder.image_width, decoder.image_height, bitCount,
                                       bitCount == 8 ? kGreyLevels : 0, false);
    if (decoder.image_width > kMaxJpegSide || decoder.image_height > kMaxJpegSide || !sizes ||
        sizes->dibSize > kMaxJpegDibSize) {
        jpeg_destroy_decompress(&decoder);
        return nullptr;
    }

#ifdef JCS_EXTENSIONS
    // libjpeg-turbo can hand over colour pixels in the bitmap's order (blue, green,
    // red) as it converts them, which spares a pass that swaps every pixel; the
    // bytes are the same.
    if (decoder.out_color_space == JCS_RGB) decoder.out_color_space = JCS_EXT_BGR;
    const bool inBitmapOrder = decoder.out_color_space == JCS_EXT_BGR;
#else
    const bool inBitmapOrder = false;
#endif

    jpeg_start_decompress(&decoder);
    if (decoder.out_color_space == JCS_GRAYSCALE && decoder.output_components == 1) {
        bitCount = 8;
    } else if ((decoder.out_color_space == JCS_RGB || inBitmapOrder) && decoder.output_components == 3) {
        bitCount = 24;
    } else {
        jpeg_destroy_decompress(&decoder);
        return nullptr;
    }

    const std::size_t rowBytes = *DibRowBytes(decoder.output_width, bitCount);
    const std::size_t paletteSize = bitCount == 8 ? 4 * kGreyLevels : 0;
    const std::size_t imageSize = rowBytes * decoder.output_height;
    *dibSize = kInfoHeaderSize + paletteSize + imageSize;
    dib = static_cast<std::uint8_t*>(std::calloc(*dibSize, 1));
    if (dib == nullptr) {
        jpeg_destroy_decompress(&decoder);
        return nullptr;
    }
    WriteDibHeaderAndGreyRamp(dib, decoder, bitCount, imageSize);

    std::uint8_t* const rows = dib + kInfoHeaderSize + paletteSize;
    const JSAMPARRAY buffer =
        (*decoder.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&decoder), JPOOL_IMAGE,
                                     decoder.output_width * decoder.output_components, 1);
    while (decoder.output_scanline < decoder.output_height) {
        // The first row of the picture becomes the last row of the block.
        const JDIMENSION row = decoder.output_height - 1 - decoder.output_scanline;
        if (jpeg_read_scanlines(&decoder, buffer, 1) != 1) break;
        StoreRow(rows + row * rowBytes, buffer[0], decoder.output_width, bitCount, inBitmapOrder);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return dib;
}

}  // namespace

MemoryBlock LoadJpegDib(const char* path) {
    if (path == nullptr) return {};
    CReadableFile opened(path);
    if (opened.GetStatus() == CReadableFile::Status::NotRegularFile) {
        std::fprintf(stderr, "can't open %s: %s\n", path, opened.Reason().c_str());
        return {};
    }
    std::FILE* const file = opened.ReleaseAsStream();
    if (file == nullptr) {
        std::fprintf(stderr, "can't open %s\n", path);
        return {};
    }
    std::size_t dibSize = 0;
    std::uint8_t* const dib = DecodeToDib(file, &dibSize);
    std::fclose(file);
    return MemoryBlock::Adopt(dib, dibSize);
}
