#include "string_tokenizer.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct TokenCase {
    const char* name;
    std::string source;
    char delimiter;
    bool trim;
    bool collapse;
    std::vector<std::string> tokens;
};

const TokenCase kTokenCases[] = {
    {"EmptyTrimmed", "", ';', true, false, {}},
    {"EmptyUntrimmed", "", ';', false, false, {}},
    {"TwoFields", "a;b", ';', true, false, {"a", "b"}},
    {"EmptyFieldBetween", "a;;b", ';', true, false, {"a", "", "b"}},
    {"EmptyFieldCollapsed", "a;;b", ';', true, true, {"a", "b"}},
    {"LeadingDelimiter", ";a", ';', true, false, {"", "a"}},
    {"LeadingDelimitersCollapsed", ";;a", ';', true, true, {"a"}},
    {"TrailingDelimiter", "a;", ';', true, false, {"a", ""}},
    {"TrailingRunCollapsedToOne", "a;;;", ';', true, true, {"a", ""}},
    {"OnlyDelimiter", ";", ';', true, false, {"", ""}},
    {"OnlyDelimitersCollapsed", ";;", ';', true, true, {}},
    {"TrailingBlankTrimmedFromSource", "a; ", ';', true, false, {"a", ""}},
    {"TrailingBlankKeptUntrimmed", "a; ", ';', false, false, {"a", " "}},
    {"BlanksTrimmedFromTokens", " a ; b ", ';', true, false, {"a", "b"}},
    {"TabNotTrimmedFromTokens", "a\t;b", ';', true, false, {"a\t", "b"}},
    {"InnerBlanksKept", "a b;c", ';', true, false, {"a b", "c"}},
    {"DateSimple", "1.2.3", '.', true, true, {"1", "2", "3"}},
    {"DateDoublePoint", "1..2.3", '.', true, true, {"1", "2", "3"}},
    {"DateLeadingPoint", ".1.2.3", '.', true, true, {"1", "2", "3"}},
    {"DateTrailingPoint", "1.2.3.", '.', true, true, {"1", "2", "3", ""}},
    {"DateTwoParts", "1.2", '.', true, true, {"1", "2"}},
    {"LinesFinalLineFeedTrimmed", "one\ntwo\n", '\n', true, false, {"one", "two"}},
    {"LinesEmptyLineKept", "one\n\ntwo", '\n', true, false, {"one", "", "two"}},
};

class StringTokenizerTest : public testing::TestWithParam<TokenCase> {};

TEST_P(StringTokenizerTest, SplitsIntoTokens) {
    const TokenCase& c = GetParam();
    std::string source = c.source;
    const c_StringTokenizer tokenizer(source, c.delimiter, c.trim, c.collapse);
    EXPECT_EQ(tokenizer.m_tokens, c.tokens);
    ASSERT_EQ(tokenizer.GetSize(), static_cast<int>(c.tokens.size()));
    for (int i = 0; i < tokenizer.GetSize(); ++i) {
        EXPECT_EQ(tokenizer.GetAt(i), c.tokens[static_cast<std::size_t>(i)]);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StringTokenizerTest, testing::ValuesIn(kTokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StringTokenizer, TrimChangesTheCallersSource) {
    std::string trimmed = " \t\r\n\v\f1.2.3 \n";
    c_StringTokenizer(trimmed, '.', true, true);
    EXPECT_EQ(trimmed, "1.2.3");

    std::string untouched = " ;;a ";
    c_StringTokenizer(untouched, ';', false, true);
    EXPECT_EQ(untouched, " ;;a ");
}

TEST(StringTokenizer, IndexOutsideTheTokensThrows) {
    std::string source = "a;b";
    const c_StringTokenizer tokenizer(source, ';', true, false);
    EXPECT_THROW(tokenizer.GetAt(2), std::out_of_range);
    EXPECT_THROW(tokenizer.GetAt(-1), std::out_of_range);
}

}  // namespace
