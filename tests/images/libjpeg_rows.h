#pragma once

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

// Decodes a JPEG file with the library's untouched defaults (red, green, blue for
// colour pictures), row by row through one row buffer from the image pool, and
// hands each row, top row first, to `sink(row, sampleCount)`. The reference that
// the loader's tests compare with and the baseline of its benchmark. Aborts when
// the file cannot be opened.
template <typename RowSink>
void DecodeWithLibjpegDefaults(const char* path, RowSink&& sink) {
    FILE* file = std::fopen(path, "rb");
    if (file == nullptr) std::abort();
    jpeg_decompress_struct decoder{};
    jpeg_error_mgr errors;
    decoder.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decoder);
    jpeg_stdio_src(&decoder, file);
    jpeg_read_header(&decoder, TRUE);
    jpeg_start_decompress(&decoder);
    const JDIMENSION samples = decoder.output_width * static_cast<JDIMENSION>(decoder.output_components);
    JSAMPARRAY buffer =
        (*decoder.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&decoder), JPOOL_IMAGE, samples, 1);
    while (decoder.output_scanline < decoder.output_height) {
        jpeg_read_scanlines(&decoder, buffer, 1);
        sink(static_cast<const JSAMPLE*>(buffer[0]), samples);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    std::fclose(file);
}
