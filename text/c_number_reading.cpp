#include "c_number_reading.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

#include "white_space.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipWhiteSpace(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsWhiteSpace(text[pos])) ++pos;
    return pos;
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos;
}

// Where the parts of a decimal number stand in the text.
struct DecimalMatch {
    bool negative = false;
    std::size_t mantissaBegin = 0;  // first digit or point after the sign
    std::size_t integerEnd = 0;     // end of the digits before the point
    std::size_t mantissaEnd = 0;    // end of the digits after the point
    std::size_t end = 0;            // end of the exponent, or of the mantissa without one
    bool found = false;
};

DecimalMatch MatchDecimal(std::string_view text) {
    DecimalMatch match;
    std::size_t pos = SkipWhiteSpace(text, 0);
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        match.negative = text[pos] == '-';
        ++pos;
    }
    match.mantissaBegin = pos;
    pos = SkipDigits(text, pos);
    match.integerEnd = pos;
    std::size_t digitCount = match.integerEnd - match.mantissaBegin;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fractionBegin = pos + 1;
        pos = SkipDigits(text, fractionBegin);
        digitCount += pos - fractionBegin;
    }
    if (digitCount == 0) return match;  // a lone sign or point is no number
    match.mantissaEnd = pos;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t exponentPos = pos + 1;
        if (exponentPos < text.size() && (text[exponentPos] == '+' || text[exponentPos] == '-')) {
            ++exponentPos;
        }
        if (exponentPos < text.size() && IsDigit(text[exponentPos])) {
            pos = SkipDigits(text, exponentPos);
        }
    }
    match.end = pos;
    match.found = true;
    return match;
}

// Whether a number that no double can hold is too large rather than too small:
// its first significant digit stands above the units. Exponents saturate well
// beyond the range of doubles so that no count overflows.
bool TooLarge(std::string_view text, const DecimalMatch& match) {
    long order = 0;
    bool seenSignificant = false;
    for (std::size_t i = match.mantissaBegin; i < match.integerEnd && !seenSignificant; ++i) {
        if (text[i] != '0') {
            order = static_cast<long>(match.integerEnd - i) - 1;
            seenSignificant = true;
        }
    }
    for (std::size_t i = match.integerEnd + 1; i < match.mantissaEnd && !seenSignificant; ++i) {
        if (text[i] != '0') {
            order = -static_cast<long>(i - match.integerEnd);
            seenSignificant = true;
        }
    }
    constexpr long kSaturation = 1'000'000;
    long exponent = 0;
    if (match.end > match.mantissaEnd) {
        std::size_t pos = match.mantissaEnd + 1;
        const bool negativeExponent = text[pos] == '-';
        if (text[pos] == '+' || text[pos] == '-') ++pos;
        for (; pos < match.end; ++pos) {
            if (exponent < kSaturation) exponent = exponent * 10 + (text[pos] - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    return order + exponent > 0;
}

}  // namespace

double ReadLeadingDecimal(std::string_view text, std::size_t* consumed) {
    const DecimalMatch match = MatchDecimal(text);
    if (consumed != nullptr) *consumed = match.found ? match.end : 0;
    if (!match.found) return 0.0;

    // from_chars reads the same decimal form (without the sign) and rounds
    // correctly, whatever locale the process runs in.
    const char* first = text.data() + match.mantissaBegin;
    const char* last = text.data() + match.end;
    double magnitude = 0.0;
    const std::from_chars_result result = std::from_chars(first, last, magnitude, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        magnitude = TooLarge(text, match) ? kAmountMagnitudeLimit : 0.0;
    }
    magnitude = std::fmin(magnitude, kAmountMagnitudeLimit);
    return match.negative ? -magnitude : magnitude;
}

int ReadLeadingInteger(std::string_view text) {
    std::size_t pos = SkipWhiteSpace(text, 0);
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Past INT_MAX + 1 further digits only confirm the clamp; stop growing there.
    constexpr long long kBeyondInt = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
        if (magnitude <= kBeyondInt) magnitude = magnitude * 10 + (text[pos] - '0');
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}
