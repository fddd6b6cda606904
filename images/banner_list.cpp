#include "banner_list.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "readable_file.h"
#include "string_tokenizer.h"

std::vector<std::string> SplitBannerLine(std::string line) {
    return c_StringTokenizer(line, ';', true, false).m_tokens;
}

std::vector<std::string> ParseBannerList(std::string text) {
    text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
    std::erase(text, '\r');
    std::vector<std::string> accepted;
    for (std::string& line : c_StringTokenizer(text, '\n', true, false).m_tokens) {
        c_StringTokenizer fields(line, ';', true, false);  // trims the line in place
        if (fields.GetSize() >= kBannerMinFields) accepted.push_back(std::move(line));
    }
    return accepted;
}

std::vector<std::string> ReadBannerList(const std::string& path) {
    std::string text;
    if (ReadRegularFile(path, kMaxSettingsFileSize, text, "no banners are shown") != ReadFileResult::Read)
        return {};
    return ParseBannerList(std::move(text));
}

int BannerDisplayTime(const std::string& field) {
    // strtol reads as atol does, but stays defined for numbers that do not fit.
    const long milliseconds = std::strtol(field.c_str(), nullptr, 10);
    constexpr long kLongest = std::numeric_limits<int>::max();
    if (milliseconds < 0) return kLongest;
    return static_cast<int>(std::clamp<long>(milliseconds, kMinBannerDisplayMilliseconds, kLongest));
}
