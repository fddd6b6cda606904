#include "tax_class_text.h"

#include <array>
#include <cctype>

namespace {

constexpr std::array<std::string_view, 6> kTaxClassNumerals = {"I", "II", "III", "IV", "V", "VI"};

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool SameLetters(std::string_view typed, std::string_view numeral) {
    if (typed.size() != numeral.size()) return false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(typed[i])) != numeral[i]) return false;
    }
    return true;
}

}  // namespace

int TaxClassIndexNamedBy(std::string_view text) {
    const std::string_view typed = Trimmed(text);
    if (typed.size() == 1 && typed[0] >= '1' && typed[0] <= '6') return typed[0] - '1';
    for (std::size_t i = 0; i < kTaxClassNumerals.size(); ++i) {
        if (SameLetters(typed, kTaxClassNumerals[i])) return static_cast<int>(i);
    }
    return -1;
}
