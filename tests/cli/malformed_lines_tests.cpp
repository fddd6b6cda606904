// Both tools on the same malformed lines: the same refusal, as an error line
// with the input's line number, and every other line still answered.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc_lines.h"
#include "calc_tool.h"
#include "engine_batch.h"

namespace {

// A fixed date passed to the calc side in every call below, so its answers do not vary with the
// day of the run.
const FixedClock kToday(CalendarDate{2006, 5, 10});

struct Malformed {
    const char* name;
    std::string line;
    // Only a prefix of the message; the test checks it with rfind at position 0, a starts-with
    // test.
    const char* message;  // how the error begins
};

// Column numbers count from 1. The NUL follows the 35-byte object, so it sits at column 36. In
// {"birth" "1.1.1960"}, the second quote, where the colon should be, is column 10.
const Malformed kMalformed[] = {
    {"NestedFarTooDeep", R"({"Year":)" + std::string(70000, '[') + std::string(70000, ']') + "}",
     "values are nested deeper than 64 levels"},
    {"UnclosedBrackets", R"({"Year": )" + std::string(1000000, '['), "not valid JSON at column 1"},
    {"NulByte", std::string(R"({"Year": 2006, "LZZ": 1, "STKL": 1})") + '\0' + R"(, "RE4": 5000000})",
     "the line holds a NUL byte at column 36"},
    {"KeyGivenTwice", R"({"wage": 1, "wage": 2})", R"(field "wage" is given more than once)"},
    {"SyntaxError", R"({"birth" "1.1.1960"})", "not valid JSON at column 10"},
    {"LongNumber", R"({"wage": 1)" + std::string(1000000, '0') + "e99999}", "the number \"100000000"},
};

TEST(MalformedLines, BothToolsRefuseAlikeWithAShortMessage) {
    for (const Malformed& c : kMalformed) {
        SCOPED_TRACE(c.name);
        // Both tools receive line number 7, and their error lines must be byte for byte the same.
        const std::string engine = EngineOutputLine(c.line, 7);
        const std::string calc = CalcOutputLine(c.line, kToday, ',', 7);
        EXPECT_EQ(engine, calc);
        const auto error = nlohmann::json::parse(engine);
        EXPECT_EQ(error.at("line"), 7);
        const std::string message = error.at("error");
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
        // Keeping the message under 120 bytes proves it never echoes the huge input; LongNumber,
        // for example, quotes only the start of its number.
        EXPECT_LT(message.size(), 120u);
    }
}

TEST(MalformedLines, KeyWithAnEscapedNulIsNamedReadably) {
    const std::string line = R"({"wage\u0000": 1, "birth": "1.1.1960"})";
    const std::string engine = nlohmann::json::parse(EngineOutputLine(line)).at("error");
    const std::string calc = nlohmann::json::parse(CalcOutputLine(line, kToday)).at("error");
    EXPECT_EQ(engine.rfind(R"(unknown field "wage\u0000";)", 0), 0u) << engine;
    EXPECT_EQ(calc.rfind(R"(unknown option "wage\u0000";)", 0), 0u) << calc;
}

// Joins the line `times` times, each copy ending in a newline.
std::string Repeated(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) lines += line + "\n";
    return lines;
}

// Splits on newlines; a trailing newline adds no empty last entry.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// A hostile line amid good ones: its error line in its place, the others answered, status 1.
TEST(MalformedLines, EveryOtherLineIsStillAnswered) {
    // The same 70000-level nesting as the NestedFarTooDeep case.
    const std::string deep = R"({"Year":)" + std::string(70000, '[') + std::string(70000, ']') + "}";
    struct Tool {
        const char* name;
        std::string goodLine;
        // std::function gives both tools one call shape; calc also gets --jsonl and the fixed
        // date.
        std::function<int(InputBytes&, OutputBytes&, std::ostream&)> run;
    };
    const Tool tools[] = {
        {"engine", R"({"Year": 2006, "LZZ": 1, "STKL": 1, "RE4": 5000000})",
         [](InputBytes& in, OutputBytes& out, std::ostream& err) { return RunEngineBatch(in, out, err); }},
        {"calc", R"({"birth": "1.1.1950", "severance": 100000})",
         [](InputBytes& in, OutputBytes& out, std::ostream& err) {
             return RunCalcTool({"--jsonl"}, in, out, err, kToday, ',');
         }},
    };
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.name);
        std::istringstream input(Repeated(tool.goodLine, 100) + deep + "\n" + tool.goodLine + "\n");
        std::ostringstream output;
        std::ostringstream err;
        StreamInput in(input);
        StreamOutput out(output);
        EXPECT_EQ(tool.run(in, out, err), kExitLineErrors);
        const std::vector<std::string> lines = Lines(output.str());
        // One output line for each input line, the error line included.
        ASSERT_EQ(lines.size(), 102u);
        // The answer after the error line equals the first answer, so the refused line disturbed
        // nothing that follows.
        EXPECT_EQ(lines[0], lines[101]);
        EXPECT_EQ(nlohmann::json::parse(lines[100]).at("line"), 101);
    }
}

}  // namespace
