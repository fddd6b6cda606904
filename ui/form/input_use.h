#pragma once

#include <array>

#include "input_table.h"

// Which inputs the calculation of a year reads: the window enables exactly the
// controls of these and hands the calculation only their values, so that a value
// left in a control of another year changes nothing.
struct InputUse {
    std::array<bool, kInputCount> reads{};  // by the input's row in the input table

    bool Reads(const InputDescriptor& input) const {
        return reads[static_cast<std::size_t>(&input - kInputTable)];
    }
};

InputUse InputsUsedIn(int year, HealthInsurance health);

// `input` with every input its year does not use at its default.
inline SeveranceInput WithOnlyTheUsedInputs(const SeveranceInput& input) {
    return WithOnlyTheReadInputs(input);
}
