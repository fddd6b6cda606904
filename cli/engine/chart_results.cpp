#include "chart_results.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

// The text before one output's value ("{\"BK\": ", ", \"BKS\": ", ...) in a
// slot of fixed size: a result line copies whole slots, which the compiler does
// with two moves, and then advances by the text's own size.
constexpr std::size_t kKeySlotBytes = 32;
struct KeyText {
    char bytes[kKeySlotBytes];
    std::size_t size;
};

// Per chart, the key texts of its outputs in the chart's order, made once.
std::vector<std::vector<KeyText>> MakeKeyTexts() {
    std::vector<std::vector<KeyText>> texts;
    for (const charts::ChartInfo& chart : charts::Charts()) {
        std::vector<KeyText>& keys = texts.emplace_back();
        const char* separator = "{\"";
        for (const charts::ChartOutputField& field : chart.outputs) {
            const std::string text = separator + std::string(field.name) + "\": ";
            if (text.size() > kKeySlotBytes) throw std::logic_error("an output name longer than 27 letters");
            KeyText& key = keys.emplace_back();
            std::memset(key.bytes, 0, kKeySlotBytes);
            std::memcpy(key.bytes, text.data(), text.size());
            key.size = text.size();
            separator = ", \"";
        }
    }
    return texts;
}

const std::vector<KeyText>& KeyTextsOf(const charts::ChartInfo& chart) {
    static const std::vector<std::vector<KeyText>> texts = MakeKeyTexts();
    return texts[static_cast<std::size_t>(&chart - charts::Charts().data())];
}

// "00" to "99", for writing two digits at a time.
constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// 10^0 to 10^19, every power of ten within 64 bits.
constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// The digits of `value` at `at`; returns their end. The count comes from the
// value's bit width (log10 2 is about 1233 / 4096: at most one too many, never
// above 19) and one comparison; the digits are written from the last back, two
// at a time.
char* WriteDigits(char* at, std::uint64_t value) {
    const auto estimate = static_cast<std::size_t>((std::bit_width(value) * 1233) >> 12);
    const std::size_t count = value == 0 ? 1 : estimate + (value >= kPowersOfTen[estimate]);
    char* const end = at + count;
    char* digit = end;
    while (value >= 100) {
        digit -= 2;
        std::memcpy(digit, &kDigitPairs[2 * (value % 100)], 2);
        value /= 100;
    }
    if (value >= 10) {
        digit -= 2;
        std::memcpy(digit, &kDigitPairs[2 * value], 2);
    } else {
        *--digit = static_cast<char>('0' + value);
    }
    return end;
}

// A value whose unscaled integer has at most 64 bits of magnitude and whose
// scale is 0 to 19 (whole cents, euro with cents, rates, nearly every output),
// written as toPlainString() writes it: "-12.50", "0.005", "0.00". Whole
// numbers go straight into the line; the digits of others are copied in blocks
// of fixed size (a few moves, not a call), which the room per value allows.
constexpr std::size_t kDigitBlock = 24;  // more than the 20 digits of 2^64
char* WritePlainDecimal(char* at, std::uint64_t magnitude, bool negative, int scale) {
    if (negative) *at++ = '-';
    if (scale == 0) return WriteDigits(at, magnitude);
    char digits[2 * kDigitBlock] = {};
    const auto count = static_cast<std::size_t>(WriteDigits(digits, magnitude) - digits);
    const auto decimals = static_cast<std::size_t>(scale);
    if (count > decimals) {
        std::memcpy(at, digits, kDigitBlock);
        at += count - decimals;
        *at++ = '.';
        std::memcpy(at, digits + count - decimals, kDigitBlock);
        return at + decimals;
    }
    *at++ = '0';
    *at++ = '.';
    std::memset(at, '0', kDigitBlock);
    at += decimals - count;
    std::memcpy(at, digits, kDigitBlock);
    return at + count;
}

// The common values straight into the line; anything else (a negative scale, a
// magnitude beyond 64 bits) through the decimal's own text.
char* WriteValue(char* at, const BigDecimal& value, std::string& spill) {
    // Most outputs of a line are 0 (no church tax, no other payments, ...).
    if (value.signum() == 0 && value.scale() == 0) {
        *at = '0';
        return at + 1;
    }
    const BigDecimal::Unscaled unscaled = value.unscaled();
    const auto bits = static_cast<BigDecimal::UnsignedUnscaled>(unscaled);
    const BigDecimal::UnsignedUnscaled magnitude = unscaled < 0 ? -bits : bits;
    if (value.scale() >= 0 && value.scale() <= 19 && magnitude <= UINT64_MAX)
        return WritePlainDecimal(at, static_cast<std::uint64_t>(magnitude), unscaled < 0, value.scale());
    spill.clear();
    value.AppendPlainString(spill);
    std::memcpy(at, spill.data(), spill.size());
    return at + spill.size();
}

}  // namespace

void AppendChartResultLine(std::string& out, const charts::ChartInfo& chart,
                           const charts::ChartOutput& results) {
    const std::vector<KeyText>& keys = KeyTextsOf(chart);
    // A key slot and a value (at most sign, 39 digits, point and zeros up to the
    // largest scale, and room for WritePlainDecimal's blocks) per output: the
    // line is built in place, then appended once.
    constexpr std::size_t kMaxValueBytes = 48 + BigDecimal::kMaxScale;
    static_assert(kMaxValueBytes >= 3 + 19 + kDigitBlock, "room for the digit blocks of a value");
    constexpr std::size_t kMaxOutputs = 32;
    if (chart.outputs.size() > kMaxOutputs) throw std::logic_error("a chart with more than 32 outputs");
    char line[kMaxOutputs * (kKeySlotBytes + kMaxValueBytes) + 2];
    char* at = line;
    std::string spill;
    for (std::size_t i = 0; i < chart.outputs.size(); ++i) {
        std::memcpy(at, keys[i].bytes, kKeySlotBytes);
        at += keys[i].size;
        at = WriteValue(at, results.*chart.outputs[i].member, spill);
    }
    *at++ = '}';
    *at++ = '\n';
    out.append(line, at);
}
