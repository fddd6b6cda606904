#pragma once

#include <cctype>
#include <cstddef>
#include <string_view>

// Whether two names are the same when ASCII letter case is ignored; field names
// and list values on the command line and in input lines are matched this way.
inline bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}
