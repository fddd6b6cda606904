#include "input_table.h"

SeveranceInput WithOnlyTheReadInputs(SeveranceInput input) {
    const int year = input.year;
    const HealthInsurance health = input.health;
    const SeveranceInput unset;
    for (const InputDescriptor& row : kInputTable) {
        if (!ReadIn(row, year, health)) row.copy(input, unset);
    }
    return input;
}
