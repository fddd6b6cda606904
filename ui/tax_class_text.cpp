#include "tax_class_text.h"

#include "ascii_case.h"
#include "input_lists.h"
#include "white_space.h"

int TaxClassIndexNamedBy(std::string_view text) {
    const std::string_view typed = TrimmedBlanks(text);
    if (typed.size() == 1 && typed[0] >= '0' && typed[0] <= '9')
        return PositionOfValue(kTaxClassList, typed[0] - '0');
    const std::span<const ListItem> classes = kTaxClassList.items;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (EqualIgnoringCase(typed, classes[i].dialogText)) return static_cast<int>(i);
    }
    return -1;
}
