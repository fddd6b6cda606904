#pragma once

#include <string>
#include <vector>

// The banner list: a text file beside the program, one banner per line, fields
// separated by ";":
//   1 not read, 2 image file (a JPEG, relative to the program directory),
//   3 web address, 4 display time in milliseconds, 5 not read, 6 tooltip text,
//   7 not read, 8 and later ignored.
// A line needs all seven fields (six semicolons) to count.
inline constexpr const char* kBannerListName = "banner1.txt";
inline constexpr int kBannerMinFields = 7;
inline constexpr int kBannerImageField = 1;  // 0-based indices of the fields above
inline constexpr int kBannerLinkField = 2;
inline constexpr int kBannerTimeField = 3;
inline constexpr int kBannerToolTipField = 5;

// The fields of one line: blanks around each field dropped, empty fields kept
// ("a;" has two fields), a blank line has none.
std::vector<std::string> SplitBannerLine(std::string line);

// The accepted lines of a list text, in order. The text ends at its first NUL;
// every CR is dropped wherever it stands, lines end at LF.
std::vector<std::string> ParseBannerList(std::string text);

// The accepted lines of the list file; none when the file cannot be read. Only a
// regular file of at most 1 MB is read; anything else at the path (a FIFO, a
// device, a larger file) gives a line on standard error and no list.
std::vector<std::string> ReadBannerList(const std::string& path);

// A banner is shown at least this long, so that a list of zero display times does
// not keep the program decoding pictures without pause.
inline constexpr int kMinBannerDisplayMilliseconds = 1000;

// How long a banner stays, in milliseconds: its display time as the C library's
// atol reads the field (leading white space, a sign, digits up to the first other
// character; no number is 0), at least kMinBannerDisplayMilliseconds. The time is
// an unsigned interval: a negative field wraps round to a time far beyond any
// session, so the banner stays; the longest timer interval (2^31 - 1 ms, some 24
// days) stands for it and for any longer time.
int BannerDisplayTime(const std::string& field);
