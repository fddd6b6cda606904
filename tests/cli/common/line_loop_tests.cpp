// The JSON-lines loop both tools run: line splitting, blank lines, when answers
// go out, and what happens when reading or writing fails.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "line_loop.h"

namespace {

// Input that arrives in pieces, as from a pipe whose writer waits for answers;
// an empty piece stands for a read that fails.
class PiecewiseInput final : public InputBytes {
public:
    PiecewiseInput(std::vector<std::string> pieces, const std::string& written)
        : m_pieces(std::move(pieces)), m_written(written) {}

    std::size_t Read(char* buffer, std::size_t capacity, std::string& error) override {
        if (m_next == m_pieces.size()) return 0;
        writtenBeforeRead.push_back(m_written);
        std::string& piece = m_pieces[m_next];
        if (piece.empty()) {
            error = "Input/output error";
            m_next = m_pieces.size();
            return 0;
        }
        const std::size_t n = std::min(capacity, piece.size());
        piece.copy(buffer, n);
        piece.erase(0, n);
        if (piece.empty()) ++m_next;
        return n;
    }
    // Between pieces the writer waits for the answers.
    bool WouldWait() override { return true; }

    std::vector<std::string> writtenBeforeRead;  // what the reader of the answers had before each read

private:
    std::vector<std::string> m_pieces;
    std::size_t m_next = 0;
    const std::string& m_written;
};

class RecordingOutput final : public OutputBytes {
public:
    bool Write(std::string_view bytes, std::string& error) override {
        if (failAfter < bytes.size()) {
            error = "No space left on device";
            return false;
        }
        failAfter -= bytes.size();
        written += bytes;
        ++writes;
        return true;
    }
    bool Flush(std::string&) override { return true; }

    std::string written;
    int writes = 0;
    std::size_t failAfter = std::string::npos;
};

// Answers each line with its number and text; refuses lines that start with '!'.
bool Echo(std::string_view line, std::uint64_t lineNumber, std::string& out) {
    out += std::to_string(lineNumber) + ":" + std::string(line) + "\n";
    return line.empty() || line[0] != '!';
}

struct LoopRun {
    int status;
    std::string out;
    std::string diagnostics;
    std::vector<std::string> writtenBeforeRead;
};

LoopRun RunLoop(std::vector<std::string> pieces, RecordingOutput output = {}) {
    PiecewiseInput input(std::move(pieces), output.written);
    std::ostringstream diagnostics;
    const int status = AnswerLines(input, output, diagnostics, "tool", Echo);
    return {status, output.written, diagnostics.str(), input.writtenBeforeRead};
}

TEST(LineLoop, SplitsLinesAcrossPiecesAndSkipsBlankOnes) {
    const std::string longLine(300000, 'x');  // longer than the reader's first buffer
    const LoopRun run = RunLoop({"a\n\n \t\r\nb\r", "\nc", "d\n" + longLine, "\n!e\nlast without line end"});
    EXPECT_EQ(run.out, "1:a\n4:b\r\n5:cd\n6:" + longLine + "\n7:!e\n8:last without line end\n");
    EXPECT_EQ(run.status, kExitLineErrors);
    EXPECT_EQ(run.diagnostics, "");
    EXPECT_EQ(RunLoop({"a\n", "b"}).status, kExitAllComputed);
    EXPECT_EQ(RunLoop({}).status, kExitAllComputed);
}

TEST(LineLoop, AnswersGoOutBeforeTheToolWaitsForMoreInput) {
    const LoopRun run = RunLoop({"a\nb\n", "c\n"});
    ASSERT_EQ(run.writtenBeforeRead.size(), 2u);
    EXPECT_EQ(run.writtenBeforeRead[1], "1:a\n2:b\n");
    EXPECT_EQ(run.out, "1:a\n2:b\n3:c\n");
}

TEST(LineLoop, ManyAnswersGoOutInLargePieces) {
    std::string input;
    for (int i = 0; i < 100000; ++i) input += "line\n";
    RecordingOutput output;
    PiecewiseInput in({input}, output.written);
    std::ostringstream diagnostics;
    AnswerLines(in, output, diagnostics, "tool", Echo);
    EXPECT_LT(output.writes, 30) << output.written.size() << " bytes";
}

TEST(LineLoop, ReadFailureKeepsEarlierAnswersAndEndsWithStatusTwo) {
    const LoopRun run = RunLoop({"a\nb\n", ""});
    EXPECT_EQ(run.out, "1:a\n2:b\n");
    EXPECT_EQ(run.diagnostics, "tool: cannot read the input after line 2: Input/output error\n");
    EXPECT_EQ(run.status, kExitFailure);
}

TEST(LineLoop, WriteFailureEndsWithStatusTwo) {
    RecordingOutput full;
    full.failAfter = 0;
    const LoopRun run = RunLoop({"a\n"}, full);
    EXPECT_EQ(run.diagnostics, "tool: cannot write the results: No space left on device\n");
    EXPECT_EQ(run.status, kExitFailure);
}

}  // namespace
