#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// The first line of the fuzzer's bytes, as the tools' line reader hands it on:
// without its line end.
inline std::string_view OneLine(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    return bytes.substr(0, bytes.find('\n'));
}

// A tool answers every non-blank line with exactly one line: a JSON object
// and its line end.
inline void RequireOneAnswerLine(const std::string& answer, std::string_view line) {
    const bool oneLine = !answer.empty() && answer.back() == '\n' && answer.find('\n') == answer.size() - 1;
    if (oneLine && answer.front() == '{') return;
    std::fprintf(stderr, "the line of %zu bytes was answered with \"%s\"\n", line.size(), answer.c_str());
    std::abort();
}
