#include "json_number.h"

#include <charconv>
#include <cmath>
#include <iterator>

void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char digits[32];  // the longest shortest form, "-2.2250738585072014e-308", has 24 characters
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    out.append(digits, written.ptr);
}

std::string JsonNumber(double value) {
    std::string text;
    AppendJsonNumber(text, value);
    return text;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The most digits a whole number may have here: 10^18 - 1 fits int64.
constexpr int kMostDigits = 18;

}  // namespace

std::optional<std::int64_t> ExactScaledInteger(std::string_view text, int decimals) {
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;

    // The digits without their point, and how many stood before it.
    std::string digits;
    std::int64_t beforePoint = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        if (IsDigit(text[at])) {
            digits += text[at];
            if (!point) ++beforePoint;
        } else if (text[at] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits.empty()) return std::nullopt;

    // The exponent moves the point; beyond a few thousand places every digit that
    // is not zero lies far outside the 18 digits, so it is held there.
    std::int64_t exponent = 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool down = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        const std::size_t first = at;
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            if (exponent < 100000) exponent = exponent * 10 + (text[at] - '0');
        }
        if (at == first) return std::nullopt;
        if (down) exponent = -exponent;
    }
    if (at != text.size()) return std::nullopt;

    // Leading zeros carry no value; a number of nothing but zeros is 0 wherever its point stands.
    const std::size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) return 0;
    // The place of the units: the digits before it are the whole number, those after it must be zeros.
    const std::int64_t units = beforePoint + exponent + decimals - static_cast<std::int64_t>(firstNonZero);
    digits.erase(0, firstNonZero);
    const auto size = static_cast<std::int64_t>(digits.size());
    if (units <= 0) return std::nullopt;  // a non-zero digit stands after the point
    for (std::int64_t i = units; i < size; ++i) {
        if (digits[static_cast<std::size_t>(i)] != '0') return std::nullopt;
    }
    if (units > kMostDigits) return std::nullopt;
    std::int64_t value = 0;
    for (std::int64_t i = 0; i < units; ++i)
        value = value * 10 + (i < size ? digits[static_cast<std::size_t>(i)] - '0' : 0);
    return negative ? -value : value;
}
