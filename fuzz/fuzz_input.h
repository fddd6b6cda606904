#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Takes typed values off the front of a fuzzer's input; once the bytes run out
// every value is zero, so any input, the empty one included, is a valid case.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint8_t Byte() { return m_size > 0 ? (--m_size, *m_data++) : 0; }
    bool Flag() { return Byte() & 1; }

    std::uint64_t Bits64() {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | Byte();
        return bits;
    }

    // Any 32-bit integer.
    std::int32_t Int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits64() >> 32)); }

    // One of `count` choices.
    int Choice(int count) { return Byte() % count; }

    // Any finite double: the bit pattern as given, non-finite patterns folded onto
    // finite ones. Often a small whole amount, since those reach the most branches.
    double FiniteDouble() {
        switch (Choice(4)) {
        case 0: return static_cast<double>(Int32() % 100000000);
        case 1: return static_cast<double>(Int32()) / 100;
        default: {
            std::uint64_t bits = Bits64();
            if (!std::isfinite(std::bit_cast<double>(bits))) bits &= ~(1ULL << 62);
            return std::bit_cast<double>(bits);
        }
        }
    }

    // The rest of the input as text.
    std::string Rest() {
        std::string text(reinterpret_cast<const char*>(m_data), m_size);
        m_data += m_size;
        m_size = 0;
        return text;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};
