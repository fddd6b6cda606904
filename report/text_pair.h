#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "user_language.h"

// A text in the two languages the program speaks: German, its own, and the
// English translation beside it. Every text that is worded in both languages is
// such a pair, kept in a table keyed by an id; InLanguage is the one place where
// a language chooses between them.
struct TextPair {
    std::string_view german;
    std::string_view english;
};

std::string_view InLanguage(const TextPair& text, Language language);

// `text` with {1}, {2}, ... replaced by `values` in their order; a mark without a
// value stays as it is. The values are inserted as they are: a mark in typed
// input is not replaced again.
std::string WithValues(std::string_view text, std::initializer_list<std::string_view> values);

// One row of a table of texts keyed by the enum `Id`.
template <typename Id>
struct TextRow {
    // A row is written as {id, "German", "English"}; the constructor spares the
    // inner braces, which some compilers warn about when they are left out.
    constexpr TextRow(Id rowId, std::string_view german, std::string_view english)
        : id(rowId), text{german, english} {}

    Id id;
    TextPair text;
};

// Whether a table holds one row per id, at the place of its id, for every id
// before Id::Count: a row missing or out of order is caught when compiling.
template <typename Id, std::size_t N>
constexpr bool RowsInIdOrder(const TextRow<Id> (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(rows[i].id) != i) return false;
    }
    return N == static_cast<std::size_t>(Id::Count);
}

// The text of `id` in `language`, from a table checked by RowsInIdOrder.
template <typename Id, std::size_t N>
std::string_view TextOf(const TextRow<Id> (&rows)[N], Id id, Language language) {
    return InLanguage(rows[static_cast<std::size_t>(id)].text, language);
}
