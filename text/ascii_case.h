#pragma once

#include <cstddef>
#include <string_view>

// Whether two names are the same when ASCII letter case is ignored: option and
// field names, list values, tax classes and the profile's sections and keys are
// matched this way. Only A to Z fold, whatever the user's locale, so that a
// name matches the same under every locale and no byte of UTF-8 text is touched.
constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}
