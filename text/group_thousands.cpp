#include <new>
#include <string>
#include <string_view>

#include "amount_text.h"
#include "white_space.h"

namespace {

std::string WithoutPoints(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c != '.') result += c;
    }
    return result;
}

// The digits with a point before every group of three that has digits in front
// of it: "1234567" gives "1.234.567".
std::string GroupDigits(std::string_view digits) {
    const std::size_t leading = digits.size() % 3;
    std::string grouped(digits.substr(0, leading));
    for (std::size_t pos = leading; pos < digits.size(); pos += 3) {
        if (!grouped.empty()) grouped += '.';
        grouped += digits.substr(pos, 3);
    }
    return grouped;
}

}  // namespace

void GroupThousands(std::string& text) {
    try {
        TrimWhiteSpace(text);
        if (text.empty()) return;
        const std::string saved = text;

        const std::string_view whole(saved);
        const std::size_t comma = whole.find(',');
        std::string_view integerPart = whole.substr(0, comma);
        const std::string_view fraction =
            comma == std::string_view::npos ? std::string_view() : whole.substr(comma + 1);
        const bool negative = !integerPart.empty() && integerPart.front() == '-';
        if (negative) integerPart.remove_prefix(1);

        std::string grouped = negative ? "-" : "";
        grouped += GroupDigits(integerPart);
        if (!fraction.empty()) {
            grouped += ',';
            grouped += fraction;
        }
        text.swap(grouped);

        // Grouping may only add points. Where it changed more (a comma with no
        // decimals after it is lost above), fall back to the text without points.
        std::string savedWithoutPoints = WithoutPoints(saved);
        if (WithoutPoints(text) != savedWithoutPoints) text.swap(savedWithoutPoints);
    } catch (const std::bad_alloc&) {
        // Out of memory: the text keeps the form it last had, trimmed or grouped.
    }
}
