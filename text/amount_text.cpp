#include "amount_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "c_number_reading.h"
#include "decimal_separator.h"
#include "rounding.h"

namespace {

constexpr std::size_t kMaxTextLength = kAmountBufferSize - 1;

// The decimal separator that GroupThousands expects, and the one shown when the
// separator given is empty.
constexpr char kGroupingDecimalSeparator = ',';

}  // namespace

double ReadAmount(std::string_view text, int decimals, bool removeDots) {
    std::string number(text.substr(0, kMaxTextLength));
    if (removeDots) std::erase(number, '.');
    std::replace(number.begin(), number.end(), ',', '.');
    return RoundAmount(ReadLeadingDecimal(number), decimals);
}

double RoundAmount(double value, int decimals) {
    // Rounded as the written form with this many decimals rounds, so that the
    // amount is what the user would see. Where the integer rounding decides,
    // its value is the nearest double of that text, as reading the text gives.
    double rounded = 0.0;
    if (decimals >= 0 && rounding::fast::RoundN(value, decimals, rounded)) {
        return std::copysign(std::fmin(std::fabs(rounded), kAmountMagnitudeLimit), rounded);
    }
    return ReadLeadingDecimal(FormatFixed(value, decimals));
}

void AppendShownAmount(std::string& out, double value, int decimals, char decimalSeparator, bool group) {
    const char separator = decimalSeparator == '\0' ? kGroupingDecimalSeparator : decimalSeparator;
    const std::size_t start = out.size();
    AppendFixedText(out, value, decimals);
    const auto point = std::find(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '.');
    if (point != out.end()) *point = separator;
    if (!group || separator != kGroupingDecimalSeparator) return;
    // The fixed-point text is a sign, the integer digits (or "inf", "nan") and
    // the decimals: points go between the groups of three integer digits.
    const std::size_t digitsBegin = start + (out[start] == '-' ? 1 : 0);
    const std::size_t digitsEnd = static_cast<std::size_t>(point - out.begin());
    const std::size_t digits = digitsEnd - digitsBegin;
    const std::size_t points = digits == 0 ? 0 : (digits - 1) / 3;
    if (points == 0) return;
    const std::size_t tail = out.size() - digitsEnd;
    out.resize(out.size() + points);
    char* text = out.data();
    std::memmove(text + digitsEnd + points, text + digitsEnd, tail);
    std::size_t from = digitsEnd;
    std::size_t to = digitsEnd + points;
    for (std::size_t moved = 1; from > digitsBegin; ++moved) {
        text[--to] = text[--from];
        if (moved % 3 == 0 && from > digitsBegin) text[--to] = '.';
    }
}

std::string ShowAmount(double value, int decimals, char decimalSeparator, bool group) {
    std::string text;
    AppendShownAmount(text, value, decimals, decimalSeparator, group);
    return text;
}

char* FormatAmount(char* buffer, double value, int decimals, bool useUserSeparator, bool group) {
    if (buffer == nullptr) return nullptr;
    const std::string text = useUserSeparator ? ShowAmount(value, decimals, UserDecimalSeparator(), group)
                                              : FormatFixed(value, decimals);
    const std::size_t length = text.copy(buffer, kMaxTextLength);
    buffer[length] = '\0';
    return buffer;
}

double GetEditDouble(int decimals, const ITextField& field, bool removeDots) {
    return ReadAmount(field.GetText(), decimals, removeDots);
}

void SetEditDouble(double value, int decimals, ITextField& field, bool group) {
    char buffer[kAmountBufferSize];
    field.SetText(FormatAmount(buffer, value, decimals, true, group));
}
