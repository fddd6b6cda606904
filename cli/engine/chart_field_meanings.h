#pragma once

#include <string_view>

// What each input of the ministry's charts is, in a few words of English, for
// the help text. Money is in cents; "of the pay period" unless a field says
// otherwise. Empty for a name no chart has.
std::string_view ChartFieldMeaning(std::string_view folded);
