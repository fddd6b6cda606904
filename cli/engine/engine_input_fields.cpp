#include "engine_input_fields.h"

#include <algorithm>
#include <iterator>

namespace {

bool IsTariffYear(int year) { return year == 2002 || year == 2004 || year == 2005 || year == 2006; }
bool IsPositive(int value) { return value > 0; }
bool IsPayPeriod(int value) { return value >= 1 && value <= 4; }
bool IsTaxClass(int value) { return value >= 1 && value <= 6; }

constexpr std::string_view kAnyInt = "an integer from -2147483648 to 2147483647";
constexpr std::string_view kNumber = "a number";
constexpr std::string_view kFlag = "true, false, 0 or 1";

using K = InputFieldKind;
using S = CSteuerBerechnung;
using I = CInputParms;

// Year, TableStep and the fields nearly every line needs come first; the
// allowances, other payments and pension fields follow.
const InputField kFields[] = {
    {"Year", K::Integer, &S::Year, true, IsTariffYear, "one of 2002, 2004, 2005, 2006 (for 2003 use 2002)",
     "year of the tax rules (for 2003 use 2002)"},
    {"TableStep", K::Integer, &S::TableStep, false, IsPositive, "a positive integer",
     "width in euro of a step of the 2002 tax tables; 36 when left out; used only in 2002"},
    {"LZZ", K::Integer, &I::LZZ, true, IsPayPeriod, "an integer from 1 to 4",
     "pay period: 1 year, 2 month, 3 week, 4 day"},
    {"RE4", K::Amount, &I::RE4, false, nullptr, kNumber, "taxable wage of the pay period, in cents"},
    {"STKL", K::Integer, &I::STKL, true, IsTaxClass, "an integer from 1 to 6", "tax class"},
    {"KRV", K::Flag, &I::KRV, false, nullptr, kFlag,
     "not insured in the statutory pension insurance (shortened provision lump sum)"},
    {"ALTER1", K::Flag, &I::ALTER1, false, nullptr, kFlag, "the age relief applies"},
    {"R", K::Integer, &I::R, false, nullptr, kAnyInt, "church membership: greater than 0 = member"},
    {"ZKF", K::Amount, &I::ZKF, false, nullptr, kNumber,
     "number of child allowances (one decimal, e.g. 1.5)"},
    {"VBEZ", K::Amount, &I::VBEZ, false, nullptr, kNumber, "pension payments contained in RE4, in cents"},
    {"WFUNDF", K::Amount, &I::WFUNDF, false, nullptr, kNumber,
     "allowance on the tax card for the pay period, in cents"},
    {"HINZUR", K::Amount, &I::HINZUR, false, nullptr, kNumber,
     "addition amount on the tax card for the pay period, in cents"},
    {"SONSTB", K::Amount, &I::SONSTB, false, nullptr, kNumber,
     "other payments without pay for work of several years, in cents"},
    {"JFREIB", K::Amount, &I::JFREIB, false, nullptr, kNumber, "annual allowance, in cents"},
    {"JHINZU", K::Amount, &I::JHINZU, false, nullptr, kNumber, "annual addition amount, in cents"},
    {"JRE4", K::Amount, &I::JRE4, false, nullptr, kNumber,
     "expected annual wage without other payments, in cents"},
    {"JVBEZ", K::Amount, &I::JVBEZ, false, nullptr, kNumber, "pension payments contained in JRE4, in cents"},
    {"VBS", K::Amount, &I::VBS, false, nullptr, kNumber, "pension payments contained in SONSTB, in cents"},
    {"VMT", K::Amount, &I::VMT, false, nullptr, kNumber, "pay for work of several years, in cents"},
    {"VBEZM", K::Amount, &I::VBEZM, false, nullptr, kNumber,
     "monthly pension payment, in cents (2005, 2006)"},
    {"VBEZS", K::Amount, &I::VBEZS, false, nullptr, kNumber,
     "special pension payments in the year pensions began, in cents (2005, 2006)"},
    {"ZMVB", K::Amount, &I::ZMVB, false, nullptr, kNumber,
     "number of months for which pensions are paid (2005, 2006)"},
    {"VKAPA", K::Amount, &I::VKAPA, false, nullptr, kNumber,
     "capital payments of pensions for several years, in cents (2006)"},
    {"STERBE", K::Amount, &I::STERBE, false, nullptr, kNumber,
     "death benefit contained in SONSTB, in cents (2006)"},
    {"VJAHR", K::Integer, &I::VJAHR, false, nullptr, kAnyInt, "year in which pension payments began (2006)"},
    {"AJAHR", K::Integer, &I::AJAHR, false, nullptr, kAnyInt,
     "calendar year following the 64th birthday (2006)"},
};

}  // namespace

std::span<const InputField> EngineInputFields() { return kFields; }

const InputField* FindInputField(std::string_view name) {
    const auto found = std::find_if(std::begin(kFields), std::end(kFields),
                                    [&](const InputField& field) { return field.name == name; });
    return found == std::end(kFields) ? nullptr : &*found;
}
