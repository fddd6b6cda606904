#pragma once

#include <cstddef>

#include "memory_block.h"

// A JPEG image of more than 16,384 pixels on a side, or one whose bitmap block
// would exceed 64 MiB, is no banner: it is refused before any large allocation.
inline constexpr unsigned kMaxJpegSide = 16384;
inline constexpr std::size_t kMaxJpegDibSize = std::size_t{64} << 20;

// A JPEG file gives its picture in scans: one for a plain picture, about ten for
// a progressive one as encoders write it. Each scan costs a pass over the whole
// picture, so a file of many tiny repeated scans keeps the decoder busy for
// minutes; one of more than 100 scans is refused while it is decoded.
inline constexpr int kMaxJpegScans = 100;

// Decodes the JPEG file at `path` into a packed DIB block that a _TDIB can take
// over: greyscale images give 8 bits per pixel with a grey ramp as colour table,
// colour images 24 bits stored blue, green, red; the first row of the picture is
// the last row of the block; 2953 pixels per metre (75 dpi) both ways.
//
// An empty block when there is no image: the file cannot be opened ("can't open
// <path>" on standard error), the decoder gives up (its message on standard
// error), the image is neither greyscale nor RGB (CMYK, for one), or it is too
// large. A file that ends early gives the rows that the decoder could recover.
MemoryBlock LoadJpegDib(const char* path);
