#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "byte_streams.h"

// The tools' byte streams over memory, so that a benchmark times the answering
// of lines and not the pipes around it.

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
