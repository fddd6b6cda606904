// Any bytes as a JPEG file through the loader into a bitmap block: a failure
// gives an empty block and nothing else, a success a block whose header, colour
// table and rows agree with each other and that a bitmap takes over.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dib.h"
#include "dib_header.h"
#include "jpeg_dib.h"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "decoded block: %s\n", what);
    std::abort();
}

// The loader reads a file by its path: one file in memory, rewritten for each
// input and opened anew through its descriptor's path.
const std::string& PathOfInput(const std::uint8_t* data, std::size_t size) {
    static const int fd = memfd_create("jpeg-fuzz-input", MFD_CLOEXEC);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    if (fd < 0 || ftruncate(fd, 0) != 0 ||
        (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))) {
        std::perror("jpeg fuzz input");
        std::abort();
    }
    return path;
}

void CheckBlock(const MemoryBlock& block) {
    Require(block.Size() >= kInfoHeaderSize, "shorter than its header");
    const std::uint8_t* const bytes = block.Data();
    const BitmapInfoHeader header = ReadInfoHeader(bytes);
    Require(header.size == kInfoHeaderSize && header.planes == 1 && header.compression == kCompressionRgb,
            "not a plain information header");
    Require(header.width > 0 && header.height > 0 && static_cast<unsigned>(header.width) <= kMaxJpegSide &&
                static_cast<unsigned>(header.height) <= kMaxJpegSide,
            "a size outside the loader's bounds");
    Require(header.bitCount == 8 || header.bitCount == 24, "neither greyscale nor colour");
    const std::uint32_t colours = header.bitCount == 8 ? 256 : 0;
    Require(header.clrUsed == colours, "a colour count that does not fit the depth");
    const std::size_t rowBytes = *DibRowBytes(header.width, header.bitCount);
    const std::size_t imageSize = rowBytes * static_cast<std::size_t>(header.height);
    Require(header.sizeImage == imageSize, "an image size other than its rows");
    Require(block.Size() == kInfoHeaderSize + 4 * colours + imageSize, "a block size other than its parts");
    Require(block.Size() <= kMaxJpegDibSize, "a block beyond the loader's bound");

    const std::uint8_t* entry = bytes + kInfoHeaderSize;
    for (std::uint32_t level = 0; level < colours; ++level, entry += 4) {
        Require(entry[0] == level && entry[1] == level && entry[2] == level && entry[3] == 0,
                "a colour table other than the grey ramp");
    }
    // Every row's padding stays zero; reading it also touches the block's end.
    const std::size_t used = static_cast<std::size_t>(header.width) * (header.bitCount / 8);
    for (std::size_t row = 0; row < static_cast<std::size_t>(header.height); ++row) {
        const std::uint8_t* const rowStart = bytes + kInfoHeaderSize + 4 * colours + row * rowBytes;
        for (std::size_t at = used; at < rowBytes; ++at)
            Require(rowStart[at] == 0, "a row's padding not zero");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryBlock block = LoadJpegDib(PathOfInput(data, size).c_str());
    if (!block) {
        Require(block.Size() == 0, "an empty block with a size");
        return 0;
    }
    CheckBlock(block);
    const int width = static_cast<int>(ReadInfoHeader(block.Data()).width);
    const int height = static_cast<int>(ReadInfoHeader(block.Data()).height);
    const _TDIB dib(std::move(block));
    Require(!dib.IsEmpty() && dib.m_nWidth == width && dib.m_nHeight == height, "refused by the bitmap");
    return 0;
}
