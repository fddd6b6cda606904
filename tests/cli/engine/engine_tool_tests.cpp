// lohmira-engine from its command line: the help goes out like any answer, and
// --max-line-bytes sets the longest line it reads.
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_tool.h"
#include "exit_status.h"
#include "line_loop.h"

namespace {

// What one run leaves behind: the standard output text, the diagnostics text and the exit status.
struct ToolRun {
    std::string output;
    std::string diagnostics;
    int status;
};

// Runs RunEngineTool on the given input string. When outStream is given, output goes there and the
// returned output stays empty, since nothing is written to the captured stream.
ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = "",
                std::ostream* outStream = nullptr) {
    std::istringstream inStream(input);
    std::ostringstream captured;
    StreamInput in(inStream);
    StreamOutput out(outStream != nullptr ? *outStream : captured);
    std::ostringstream diagnostics;
    const int status = RunEngineTool(args, in, out, diagnostics);
    return {captured.str(), diagnostics.str(), status};
}

// Exactly 35 bytes long, which is why the bounded run below reports "longer than 35 bytes".
const std::string kLine = R"({"Year": 2006, "LZZ": 1, "STKL": 1})";

TEST(EngineTool, HelpNamesTheLineBoundAndGoesToTheOutput) {
    const ToolRun run = RunTool({"--help"});
    // Help counts as a full success and writes nothing to diagnostics.
    EXPECT_EQ(run.status, kExitAllComputed);
    EXPECT_EQ(run.diagnostics, "");
    EXPECT_THAT(run.output, testing::HasSubstr("--max-line-bytes BYTES"));
    EXPECT_THAT(run.output, testing::HasSubstr("(default: " + std::to_string(kDefaultMaxLineBytes)));
}

TEST(EngineTool, HelpThatCannotBeWrittenIsAFailure) {
    // A stream with no buffer sets badbit on every write, so the help text is lost and the run
    // must report failure.
    std::ostream nowhere(nullptr);  // every write fails
    const ToolRun run = RunTool({"--help"}, "", &nowhere);
    EXPECT_EQ(run.status, kExitFailure);
    EXPECT_EQ(run.diagnostics, "lohmira-engine: cannot write the results: the output stream failed\n");
}

TEST(EngineTool, LineBeyondMaxLineBytesIsAnErrorLineAndTheRestIsAnswered) {
    const std::string longLine = R"({"Year": 2006, "LZZ": 1, "STKL": 1, "RE4": 100000000})";
    // The bound equals kLine.size(), 35, so the first and third lines fit exactly and only the
    // middle line exceeds it.
    const ToolRun bounded = RunTool({"--max-line-bytes", std::to_string(kLine.size())},
                                    kLine + "\n" + longLine + "\n" + kLine + "\n");
    // One unbounded answer to kLine is the expected text for both good lines; the error line
    // between them carries input line number 2.
    const std::string answer = RunTool({}, kLine + "\n").output;
    EXPECT_EQ(bounded.output,
              answer +
                  R"({"line": 2, "error": "the line is longer than 35 bytes, the most one line may hold; )"
                  R"(--max-line-bytes raises that bound"})"
                  "\n" +
                  answer);
    // A single error line gives kExitLineErrors, not kExitFailure, because the other lines were
    // still answered.
    EXPECT_EQ(bounded.status, kExitLineErrors);

    // The "=" form is accepted too, and the long line fits under 100 bytes.
    const ToolRun raised = RunTool({"--max-line-bytes=100"}, longLine + "\n");
    EXPECT_EQ(raised.status, kExitAllComputed) << raised.output;
}

TEST(EngineTool, BadMaxLineBytesIsABadCommandLine) {
    // Zero, a unit suffix, a negative value and an empty value are each refused before any input
    // is read, so the output stays empty.
    for (const char* value : {"0", "64M", "-5", ""}) {
        const ToolRun run = RunTool({"--max-line-bytes", value}, kLine + "\n");
        EXPECT_EQ(run.status, kExitFailure) << value;
        EXPECT_EQ(run.output, "") << value;
        EXPECT_THAT(run.diagnostics, testing::HasSubstr("--max-line-bytes must be a whole number of bytes"));
    }
}

}  // namespace
