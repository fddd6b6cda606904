#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "byte_streams.h"

// A text in memory in place of the tools' standard streams, so that a benchmark times the answering
// of lines and not the pipes around it.

// The lines of a text, each without its line end; a last line without one is left out.
inline std::vector<std::string_view> SplitLines(const std::string& text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.emplace_back(text.data() + start, end - start);
    return lines;
}

// Hands out a text held in memory, as standard input would.
class MemoryInput final : public InputBytes {
public:
    explicit MemoryInput(std::string_view bytes) : m_bytes(bytes) {}
    std::size_t Read(char* buffer, std::size_t capacity, std::string&) override {
        const std::size_t n = std::min(capacity, m_bytes.size());
        std::memcpy(buffer, m_bytes.data(), n);
        m_bytes.remove_prefix(n);
        return n;
    }

private:
    std::string_view m_bytes;
};

// Keeps only a count, as a pipe to a fast reader would.
class CountingOutput final : public OutputBytes {
public:
    bool Write(std::string_view bytes, std::string&) override {
        m_written += bytes.size();
        benchmark::DoNotOptimize(bytes.data());
        return true;
    }
    bool Flush(std::string&) override { return true; }
    std::size_t m_written = 0;
};
