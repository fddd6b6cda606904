#include "amount_text.h"

#include <algorithm>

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
    // Rounded through the written form, so that the amount is what the user
    // would see with this many decimals.
    return ReadLeadingDecimal(FormatFixed(value, decimals));
}

std::string ShowAmount(double value, int decimals, char decimalSeparator, bool group) {
    const char separator = decimalSeparator == '\0' ? kGroupingDecimalSeparator : decimalSeparator;
    std::string text = FormatFixed(value, decimals);
    std::replace(text.begin(), text.end(), '.', separator);
    if (group && separator == kGroupingDecimalSeparator) GroupThousands(text);
    return text;
}

char* FormatAmount(char* buffer, double value, int decimals, bool useUserSeparator, bool group) {
    if (buffer == nullptr) return nullptr;
    const std::string text = useUserSeparator
                                 ? ShowAmount(value, decimals, UserDecimalSeparator(), group)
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
