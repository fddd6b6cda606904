// lohmira-calc on input that is incomplete, hostile or huge: options without
// values, --jsonl lines with errors, long texts that messages quote.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "calc_tool_runner.h"

namespace {

const FixedClock kToday(CalendarDate{2006, 5, 10});

ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = "") {
    return RunCalcToolOn(kToday, args, input);
}

TEST(CalcToolInput, AnOptionWithoutItsValueIsNamed) {
    const std::vector<std::vector<std::string>> commandLines = {
        {"--wage=", "--json", "--birth", "1.1.1950"},
        {"--birth", "1.1.1950", "--wage", "--severance", "5"},
        {"--birth", "1.1.1950", "--wage"},
        {"--birth", "1.1.1950", "--wage", ""},  // an unset shell variable
    };
    for (const auto& args : commandLines) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const ToolRun run = RunTool(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("lohmira-calc: --wage needs a value\n", 0), 0u) << run.err;
    }
    // A negative amount is a value, not an option.
    EXPECT_EQ(RunTool({"--birth", "1.1.1950", "--allowances", "-500"}).status, 0);
}

TEST(CalcToolInput, JsonLineErrorsNameTheInputLine) {
    const ToolRun run = RunTool({"--jsonl"}, std::string(6, '\n') + "{\"birth\": \"1.1.1950\",}\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              R"({"line": 7, "error": "not valid JSON at column 22: a value, comma, colon or bracket is )"
              R"(missing or out of place"})"
              "\n");
}

// A line beyond --max-line-bytes is refused like any bad line; a bound that is
// no number of bytes is a wrong command line, and no line can set it.
TEST(CalcToolInput, LineBeyondMaxLineBytesIsAnErrorLine) {
    const std::string shortLine = R"({"birth": "1.1.1950"})";
    const std::string longLine = R"({"birth": "1.1.1950", "wage": 45000})";
    const std::string input = shortLine + "\n" + longLine + "\n" + shortLine + "\n";
    const ToolRun bounded = RunTool({"--jsonl", "--max-line-bytes", std::to_string(shortLine.size())}, input);
    EXPECT_EQ(bounded.status, 1);
    std::vector<std::string> lines;
    std::istringstream stream(bounded.out);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u) << bounded.out;
    EXPECT_EQ(lines[1],
              R"({"line": 2, "error": "the line is longer than 21 bytes, the most one line may hold; )"
              R"(--max-line-bytes raises that bound"})");
    EXPECT_EQ(lines[0], lines[2]);
    EXPECT_EQ(RunTool({"--jsonl"}, input).status, 0);

    for (const char* bound : {"0", "64M", ""}) {
        const ToolRun bad = RunTool({"--jsonl", "--max-line-bytes", bound}, input);
        EXPECT_EQ(bad.status, 2) << bound;
        EXPECT_EQ(bad.out, "") << bound;
        EXPECT_NE(bad.err.find("--max-line-bytes"), std::string::npos) << bad.err;
    }
    const ToolRun asKey = RunTool({"--jsonl"}, R"({"birth": "1.1.1950", "max_line_bytes": 5})"
                                               "\n");
    EXPECT_EQ(asKey.status, 1);
    EXPECT_NE(asKey.out.find(R"(unknown option \"max_line_bytes\")"), std::string::npos) << asKey.out;
}

// The lines of one run share their buffers: each is answered, and warned
// about, exactly as if it were the only line, whatever the line before it gave,
// left out or broke off on.
TEST(CalcToolInput, JsonLinesAreAnsweredAsIfAlone) {
    const std::vector<std::string> args = {"--jsonl", "--church", "9",    "--tax-class",
                                           "III",     "--wage",   "41000"};
    const char* const lines[] = {
        R"({"birth": "1.1.1950", "wage": "52.000,50", "severance": 90000, "year": 2005, "tax_class": "V"})",
        R"({"birth_day": 2, "birth_month": 3, "birth_year": 1951, "church_rate": 8, "children": 1.5})",
        R"({"birth": "1.1.1950", "church": "8", "church_rate": 8})",  // refused after its first field
        R"({"birth": "1.1.1950", "severance": "7.500", "method": "full", "childless": true})",
        R"({"salary": 1, "birth": "1.1.1950", "aaa": 2})",
        R"({"birth": "4.4.1960", "wage": {"a": 1}, "year": 2002})",
        R"({"birth": "4.4.1960", "service_years": 25, "today": "2004-08-01"})",
        R"({"birth": "5.5.1955"})",
    };
    std::string together;
    std::string aloneOut;
    std::string aloneErr;
    for (const char* line : lines) {
        together += std::string(line) + "\n";
        const ToolRun alone = RunTool(args, std::string(line) + "\n");
        aloneOut += alone.out;
        aloneErr += alone.err;
    }
    const ToolRun run = RunTool(args, together);
    EXPECT_EQ(run.status, 1);
    // Each line's own number aside, the answers and warnings are the same.
    const auto asFirstLine = [](const std::string& text) {
        return std::regex_replace(
            std::regex_replace(text, std::regex(R"(\{"line": [0-9]+,)"), R"({"line": 1,)"),
            std::regex("line [0-9]+:"), "line 1:");
    };
    EXPECT_EQ(asFirstLine(run.out), aloneOut);
    EXPECT_EQ(asFirstLine(run.err), aloneErr);
    EXPECT_NE(run.err.find("line 4: severance \"7.500\""), std::string::npos) << run.err;
}

// A pasted megabyte comes back shortened, in the error line and in the warnings.
TEST(CalcToolInput, LongTextsAreQuotedShortened) {
    const std::string digits(1 << 20, '7');
    const ToolRun run = RunTool(
        {"--jsonl"}, R"({"birth": "1.1.1950", "wage": ")" + digits + "x\"}\n" + R"({"birth": "1.1.)" +
                         digits + "x\"}\n" + R"({"birth": "1.1.1950", "tax_class": ")" + digits + "\"}\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_LT(run.out.size(), 2000u);
    EXPECT_LT(run.err.size(), 2000u);
    EXPECT_NE(run.out.find(R"(tax_class must be I, II, III, IV, V or VI, not \"7777)"), std::string::npos)
        << run.out;
}

}  // namespace
