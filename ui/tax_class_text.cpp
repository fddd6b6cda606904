#include "tax_class_text.h"

#include <cctype>

#include "input_lists.h"

namespace {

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
    if (typed.size() == 1 && typed[0] >= '0' && typed[0] <= '9')
        return PositionOfValue(kTaxClassList, typed[0] - '0');
    const std::span<const ListItem> classes = kTaxClassList.items;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (SameLetters(typed, classes[i].dialogText)) return static_cast<int>(i);
    }
    return -1;
}
