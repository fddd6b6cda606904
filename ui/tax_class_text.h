#pragma once

#include <string_view>

// The tax class that a text typed into the tax-class field names, as the index of
// its entry in the list "I" to "VI" (0 to 5); -1 when it names none. Blanks and
// tabs around the text do not count, the Roman numerals are read in any case, and
// the digits 1 to 6 stand for the classes of that number.
int TaxClassIndexNamedBy(std::string_view text);
