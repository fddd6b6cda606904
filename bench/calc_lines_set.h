#pragma once

#include <cstdint>
#include <string>

// Mixed lohmira-calc --jsonl request lines for the years 2002 to 2006, the same
// for every run: amounts as typed texts (decimal commas, a thousands point now
// and then) or as JSON numbers, the birth date as a text or as its parts,
// every tax class, church tax, both methods, with and without social
// insurance, allowances, child allowances and an old agreement.
inline std::string MixedCalcLines(int count) {
    std::uint64_t state = 2026;
    auto below = [&state](int n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    };
    const char* const classes[] = {"I", "II", "III", "IV", "V", "VI"};
    const char* const churches[] = {"none", "8", "9", "keine"};
    std::string text;
    for (int i = 0; i < count; ++i) {
        const int year = 2002 + below(5);
        const int wage = 8'000 + below(150'000);
        const int severance = below(250'000);
        text += "{\"year\": " + std::to_string(year);
        if (below(2) == 0) {
            text += ", \"wage\": \"" + std::to_string(wage) + ',' + std::to_string(below(100)) + '"';
        } else {
            text += ", \"wage\": " + std::to_string(wage) + '.' + std::to_string(below(100));
        }
        if (below(10) == 0) {  // a thousands point, which reads as a decimal mark
            text += ", \"severance\": \"" + std::to_string(severance / 1000) + '.' +
                    std::to_string(100 + severance % 900) + '"';
        } else if (below(3) == 0) {
            text +=
                ", \"severance\": \"" + std::to_string(severance) + ',' + std::to_string(below(100)) + '"';
        } else {
            text += ", \"severance\": " + std::to_string(severance);
        }
        text += below(2) == 0 ? ", \"service_years\": " + std::to_string(below(40))
                              : ", \"service_years\": \"" + std::to_string(below(40)) + '"';
        if (below(2) == 0) {
            text += ", \"birth\": \"" + std::to_string(1 + below(28)) + '.' + std::to_string(1 + below(12)) +
                    '.' + std::to_string(1935 + below(50)) + '"';
        } else {
            text += ", \"birth_day\": " + std::to_string(1 + below(28)) +
                    ", \"birth_month\": " + std::to_string(1 + below(12)) +
                    ", \"birth_year\": " + std::to_string(1935 + below(50));
        }
        text += ", \"tax_class\": \"" + std::string(classes[below(6)]) + '"';
        if (below(2) == 0) {
            text += ", \"church\": \"" + std::string(churches[below(4)]) + '"';
        } else {
            const int rates[] = {0, 8, 9};
            text += ", \"church_rate\": " + std::to_string(rates[below(3)]);
        }
        text += below(2) == 0 ? ", \"social_insurance\": true" : ", \"social_insurance\": \"no\"";
        text += below(2) == 0 ? ", \"method\": \"fifth\"" : ", \"method\": \"full\"";
        if (below(4) == 0) text += ", \"allowances\": \"" + std::to_string(below(5'000)) + ",50\"";
        if (below(4) == 0) text += ", \"children\": " + std::to_string(below(3)) + ".5";
        if (year >= 2006 && below(3) == 0) text += ", \"agreed_before_2006\": true";
        text += ", \"today\": \"" + std::to_string(year) + "-0" + std::to_string(1 + below(9)) + "-15\"}\n";
    }
    return text;
}
