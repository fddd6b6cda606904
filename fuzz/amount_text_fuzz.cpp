// Amount reading, showing and grouping, and the tokenizer, on any text and with
// each decimal separator.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "amount_text.h"
#include "c_number_reading.h"
#include "fuzz_input.h"
#include "string_tokenizer.h"

namespace {

void Require(bool holds, const char* what, const std::string& text) {
    if (holds) return;
    std::fprintf(stderr, "%s for the text \"%s\"\n", what, text.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    static constexpr char kSeparators[] = {',', '.', '\0', '\'', ' '};
    const char separator = kSeparators[input.Choice(5)];
    const int decimals = input.Choice(9);
    const bool removeDots = input.Flag();
    const bool group = input.Flag();
    const char delimiter = static_cast<char>(input.Byte());
    const bool trim = input.Flag();
    const bool collapse = input.Flag();
    const std::string text = input.Rest();

    const double amount = ReadAmount(text, decimals, removeDots);
    Require(std::isfinite(amount) && std::fabs(amount) <= kAmountMagnitudeLimit, "amount out of range", text);

    const std::string shown = ShowAmount(amount, decimals, separator, group);
    // An amount of at most 15 significant digits shown with a comma reads back as itself.
    if (separator == ',' && decimals <= 2 && std::fabs(amount) < 1e12) {
        Require(ReadAmount(shown, decimals, group) == amount, "shown amount reads back differently", text);
    }

    std::string grouped = text;
    GroupThousands(grouped);

    std::string source = text;
    const c_StringTokenizer tokens(source, delimiter, trim, collapse);
    if (!trim && !collapse) {
        std::string joined;
        for (int i = 0; i < tokens.GetSize(); ++i) {
            if (i > 0) joined += delimiter;
            joined += tokens.GetAt(i);
        }
        Require(joined == text, "tokens do not join to the text", text);
    }
    return 0;
}
