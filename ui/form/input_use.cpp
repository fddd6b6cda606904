#include "input_use.h"

InputUse InputsUsedIn(int year, HealthInsurance health) {
    InputUse use;
    for (std::size_t i = 0; i < kInputCount; ++i) use.reads[i] = ReadIn(kInputTable[i], year, health);
    return use;
}
