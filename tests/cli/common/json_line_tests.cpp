// Reading one request line: what each kind of value gives, and which lines are refused.
#include <gtest/gtest.h>

#include <string>

#include "json_line.h"

namespace {

TEST(JsonLine, GivesEveryFieldInOrderWithItsKindAndText) {
    JsonLineReader reader;
    std::string error;
    ASSERT_TRUE(reader.Read(
        R"( {"s": "a\"\u00e4", "n": -1.5e2 , "t": true, "z": null, "o": {"k": [1, {}]}, "a": []} )", 0,
        error))
        << error;
    const auto& fields = reader.Fields();
    ASSERT_EQ(fields.size(), 6u);
    struct Expected {
        const char* key;
        JsonKind kind;
        std::string text;
    };
    const Expected expected[] = {{"s", JsonKind::String, "a\"\xC3\xA4"},
                                 {"n", JsonKind::Number, "-1.5e2"},
                                 {"t", JsonKind::Boolean, "true"},
                                 {"z", JsonKind::Null, "null"},
                                 {"o", JsonKind::Object, R"({"k": [1, {}]})"},
                                 {"a", JsonKind::Array, "[]"}};
    // The size check above guarantees six fields, so indexing the expected table by field position
    // cannot run past it.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(fields[i].key, expected[i].key);
        EXPECT_EQ(fields[i].value.kind, expected[i].kind);
        EXPECT_EQ(fields[i].value.text, expected[i].text);
    }
    // -1.5e2 is exactly -150, so the double can be compared with plain equality.
    EXPECT_EQ(fields[1].value.number, -150.0);
    EXPECT_TRUE(fields[2].value.truth);
    // The reader is used again for the next line, which replaces the fields.
    ASSERT_TRUE(reader.Read("{}", 0, error));
    EXPECT_TRUE(reader.Fields().empty());
}

// Nested(3) gives "[[[]]]": depth arrays opened and then closed.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct Refused {
    const char* name;
    std::string line;
    const char* message;
};

const Refused kRefused[] = {
    {"NulByte", std::string(R"({"Year": 2006, "LZZ": 1, "STKL": 1})") + '\0' + R"(, "RE4": 5000000})",
     "the line holds a NUL byte at column 36"},
    {"KeyGivenTwice", R"({"RE4": 5, "R": 1, "RE4": 6})",
     R"(field "RE4" is given more than once; give each field once)"},
    {"KeyGivenTwiceInAnotherSpelling", R"({"RE4": 5, "R\u0045\u0034": 6})",
     R"(field "RE4" is given more than once; give each field once)"},
    {"NestedOneLevelTooDeep", R"({"a": )" + Nested(64) + "}",
     "values are nested deeper than 64 levels, at column 70"},
    {"NestedFarTooDeep", R"({"a": )" + Nested(70000) + "}",
     "values are nested deeper than 64 levels, at column 70"},
    {"Unclosed", std::string(R"({"a": )") + std::string(100000, '['),
     "not valid JSON at column 1: an object or array is not closed"},
    {"TextAfterTheObject", R"({"a": 1} {"b": 2})", "not valid JSON at column 10: text follows the value"},
    {"MissingComma", R"({"a": 1 "b": 2})",
     "not valid JSON at column 9: a value, comma, colon or bracket is missing"},
    {"BadEscape", R"({"a": "x\qy"})", "not valid JSON at column 13: a string holds a bad escape sequence"},
    {"UnclosedString", R"({"a": "xxxx)", "not valid JSON: a string is not closed"},
    {"NotUtf8", "{\"a\": \"\xff\"}", "not valid JSON: the text is not valid UTF-8"},
    {"BadWord", R"({"a": nul})", "not valid JSON at column 7"},
    {"NumberBeyondDouble", R"({"a": 1e400})",
     R"(the number "1e400" is malformed or beyond the range of a double)"},
    {"MalformedInsideNestedValue", R"({"a": [1, {"b" 2}]})", "not valid JSON at column 16"},
    {"NotAnObject", "[1, 2]", "the line must be a JSON object, got an array"},
    {"NotJsonAtAll", "not json", "not valid JSON"},
    {"ScalarWithTextAfterIt", "2006 x", "not valid JSON"},
};

// One reader takes every refused line in turn. Each message is checked as a prefix, because rfind
// at position 0 returns 0 only when the error starts with it.
TEST(JsonLine, RefusesWithAMessageThatSaysWhatAndWhere) {
    JsonLineReader reader;
    for (const Refused& c : kRefused) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(reader.Read(c.line, 0, error));
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
}

// Nested(63) plus the enclosing object makes exactly 64 levels. The repeated "k" inside "b" is
// accepted, while a repeated top-level field is refused above.
TEST(JsonLine, NestingUpToTheLimitAndRepeatedNestedKeysAreAccepted) {
    JsonLineReader reader;
    std::string error;
    EXPECT_TRUE(reader.Read(R"({"a": )" + Nested(63) + R"(, "b": {"k": 1, "k": 2}})", 0, error)) << error;
}

}  // namespace
