// lohmira-engine's contract on whole streams: order, line numbers, blank lines,
// unreadable lines, exit status, and the example its help shows.
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_batch.h"
#include "engine_help.h"
#include "engine_results.h"
#include "steuer_berechnung.h"

namespace {

struct BatchRun {
    std::string output;
    std::string diagnostics;
    int status;
};

BatchRun RunBatch(const std::string& input) {
    std::istringstream inStream(input);
    std::ostringstream outStream;
    StreamInput in(inStream);
    StreamOutput out(outStream);
    std::ostringstream diagnostics;
    const int status = RunEngineBatch(in, out, diagnostics);
    return {outStream.str(), diagnostics.str(), status};
}

// What the engine itself gives for a monthly wage in class I, 2006: the oracle for
// lines the tool should pass through untouched.
std::string ResultLineForMonthlyWage(double cents) {
    CSteuerBerechnung engine;
    engine.Year = 2006;
    engine.TableStep = 36;
    engine.Input.LZZ = 2;
    engine.Input.STKL = 1;
    engine.Input.R = 1;
    engine.Input.RE4 = cents;
    engine.Berechne();
    std::string line;
    AppendResultLine(line, engine.Output);
    return line;
}

std::string MonthlyWageLine(int cents) {
    return R"({"Year": 2006, "LZZ": 2, "STKL": 1, "R": 1, "RE4": )" + std::to_string(cents) + "}";
}

TEST(EngineBatch, KeepsOrderCountsBlankLinesAndComputesAroundRefusedLines) {
    const BatchRun run = RunBatch(MonthlyWageLine(300000) +
                                  "\n"                                // 1
                                  "\n"                                // 2: blank
                                  " \t \r\n"                          // 3: blank, with a carriage return
                                  "{\"Year\": 2006, \"LZZ\": 2}\n"    // 4: refused
                                  + MonthlyWageLine(450000) + "\r\n"  // 5: Windows line end
                                  + MonthlyWageLine(120000));         // 6: no final line end
    EXPECT_EQ(run.output, ResultLineForMonthlyWage(300000) +
                              R"({"line": 4, "error": "STKL is missing; it must be an integer from 1 to 6"})"
                              "\n" +
                              ResultLineForMonthlyWage(450000) + ResultLineForMonthlyWage(120000));
    EXPECT_EQ(run.status, kExitLineErrors);
    EXPECT_EQ(run.diagnostics, "");
}

TEST(EngineBatch, StatusZeroWhenEveryLineIsComputedOrBlank) {
    EXPECT_EQ(RunBatch("").status, kExitAllComputed);
    EXPECT_EQ(RunBatch("\n\n").output, "");
    const BatchRun run = RunBatch(MonthlyWageLine(300000) + "\n\n");
    EXPECT_EQ(run.output, ResultLineForMonthlyWage(300000));
    EXPECT_EQ(run.status, kExitAllComputed);
}

// Lines that never reach the field checks (the reader's refusals are tested
// with the reader): one error line each, in the place of the line.
TEST(EngineBatch, UnreadableLinesGetAnErrorWithTheirLineNumber) {
    const BatchRun run =
        RunBatch("\n{x\n" + std::string(R"({"Year": 2006, "RE4": ")") + std::string(5000, 'x') + "\n2006\n");
    EXPECT_EQ(run.output,
              R"({"line": 2, "error": "not valid JSON at column 1: an object or array is not closed, )"
              R"(or text follows it"})"
              "\n"
              R"({"line": 3, "error": "not valid JSON: a string is not closed"})"
              "\n"
              R"({"line": 4, "error": "the line must be a JSON object, got a number"})"
              "\n");
    EXPECT_EQ(run.status, kExitLineErrors);
}

TEST(EngineBatch, FieldsRepeatedInsideANestedValueAreNotDuplicates) {
    // The nested object is refused as a wrong type, not as a repeated field.
    const BatchRun run = RunBatch(R"({"Year": 2006, "LZZ": 1, "STKL": 1, "RE4": {"a": 1, "a": 2}})");
    EXPECT_THAT(run.output, testing::HasSubstr("RE4 must be a number"));
}

// Many lines, far beyond one piece of buffered output: nothing lost, nothing reordered.
TEST(EngineBatch, LongInputKeepsEveryLineInOrder) {
    constexpr int kLines = 20000;
    std::string input;
    std::string expected;
    const std::string computed = ResultLineForMonthlyWage(300000);
    for (int n = 1; n <= kLines; ++n) {
        if (n % 3 == 0) {
            input += R"({"Year": 2006, "LZZ": 2, "STKL": 9})"
                     "\n";
            expected += "{\"line\": " + std::to_string(n) +
                        R"(, "error": "STKL must be an integer from 1 to 6, got 9"})"
                        "\n";
        } else {
            input += MonthlyWageLine(300000) + "\n";
            expected += computed;
        }
    }
    const BatchRun run = RunBatch(input);
    EXPECT_TRUE(run.output == expected)
        << "output differs; " << run.output.size() << " bytes instead of " << expected.size();
    EXPECT_EQ(run.status, kExitLineErrors);
}

TEST(EngineBatch, FailureToWriteIsReportedWithStatusTwo) {
    std::istringstream inStream(MonthlyWageLine(300000) + "\n");
    std::ostream nowhere(nullptr);  // every write fails
    StreamInput in(inStream);
    StreamOutput out(nowhere);
    std::ostringstream diagnostics;
    EXPECT_EQ(RunEngineBatch(in, out, diagnostics), kExitFailure);
    EXPECT_EQ(diagnostics.str(), "lohmira-engine: cannot write the results: the output stream failed\n");
}

TEST(EngineBatch, HelpExampleGivesTheOutputTheHelpShows) {
    std::string input;
    for (std::string_view line : HelpExampleInput()) (input += line) += "\n";
    std::string expected;
    for (std::string_view line : HelpExampleOutput()) (expected += line) += "\n";
    const BatchRun run = RunBatch(input);
    EXPECT_EQ(run.output, expected);
    EXPECT_EQ(run.status, kHelpExampleExitStatus);
    EXPECT_THAT(EngineToolHelpFooter(), testing::HasSubstr(std::string(HelpExampleOutput()[0])));
}

}  // namespace
