// The JSON-lines loop both tools run: line splitting, blank lines, when answers
// go out, and what happens when reading or writing fails.
#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "line_loop.h"

namespace {

// Input that arrives in pieces, as from a pipe whose writer waits for answers;
// an empty piece stands for a read that fails.
class PiecewiseInput final : public InputBytes {
public:
    // Holds a reference to the string the output appends to, so it must not outlive that output;
    // RunLoop builds it from the output it then passes to AnswerLines.
    PiecewiseInput(std::vector<std::string> pieces, const std::string& written)
        : m_pieces(std::move(pieces)), m_written(written) {}

    // Serves at most capacity bytes of the current piece per call and moves on only when the piece
    // is used up, so one large piece takes several reads. Each read that reaches a piece first
    // records what had been written so far. An empty piece sets the error, returns 0 and marks
    // every piece done, so any later read reports plain end of input.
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

// A write larger than the remaining failAfter budget fails as a whole and appends nothing. The
// npos default is never used up here, and writes counts only successful calls.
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
    // A line starting with '!' still gets an answer, but the false result makes the loop end with
    // kExitLineErrors, as "7:!e" shows below.
    out += std::to_string(lineNumber) + ":" + std::string(line) + "\n";
    return line.empty() || line[0] != '!';
}

struct LoopRun {
    int status;
    std::string out;
    std::string diagnostics;
    std::vector<std::string> writtenBeforeRead;
};

// The output parameter lives until RunLoop returns, so the returned out holds everything
// AnswerLines wrote through it.
LoopRun RunLoop(std::vector<std::string> pieces, RecordingOutput output = {},
                std::size_t maxLineBytes = kDefaultMaxLineBytes, const LineHandler& answer = Echo) {
    PiecewiseInput input(std::move(pieces), output.written);
    std::ostringstream diagnostics;
    const int status = AnswerLines(input, output, diagnostics, "tool", answer, maxLineBytes);
    return {status, output.written, diagnostics.str(), input.writtenBeforeRead};
}

std::string TooLong(int lineNumber, std::size_t bound) {
    return "{\"line\": " + std::to_string(lineNumber) + ", \"error\": \"the line is longer than " +
           std::to_string(bound) +
           " bytes, the most one line may hold; --max-line-bytes raises that bound\"}\n";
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

// The input reports that it would wait, and before the second read the output already holds both
// answers to the first piece, so answers go out before the loop reads again.
TEST(LineLoop, AnswersGoOutBeforeTheToolWaitsForMoreInput) {
    const LoopRun run = RunLoop({"a\nb\n", "c\n"});
    ASSERT_EQ(run.writtenBeforeRead.size(), 2u);
    EXPECT_EQ(run.writtenBeforeRead[1], "1:a\n2:b\n");
    EXPECT_EQ(run.out, "1:a\n2:b\n3:c\n");
}

// Over a megabyte of answers to 100000 lines in one piece must leave in fewer than 30 writes, so
// answers are gathered rather than written one line at a time.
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
    // A zero budget makes the very first write fail.
    full.failAfter = 0;
    const LoopRun run = RunLoop({"a\n"}, full);
    EXPECT_EQ(run.diagnostics, "tool: cannot write the results: No space left on device\n");
    EXPECT_EQ(run.status, kExitFailure);
}

struct BoundCase {
    std::string name;
    std::vector<std::string> pieces;
    std::size_t bound;
    std::string out;  // "#N" stands for the too-long error line of line N
    int status;
};

// Lets gtest print a case by its name instead of dumping its bytes.
void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class LineLoopBound : public ::testing::TestWithParam<BoundCase> {};

// A line beyond the bound is answered with an error line and dropped; the lines
// around it are answered as ever, and the line count goes on.
TEST_P(LineLoopBound, TooLongLineIsAnErrorLineAndTheRestIsAnswered) {
    const BoundCase& c = GetParam();
    std::string expected = c.out;
    // Each "#N" becomes the too-long error line for line N, for example "#2" with bound 5 becomes
    // the line-2 error naming 5 bytes. Only one digit is read, so these cases keep their line
    // numbers below 10.
    for (std::size_t at; (at = expected.find('#')) != std::string::npos;) {
        const int lineNumber = expected[at + 1] - '0';
        expected.replace(at, 2, TooLong(lineNumber, c.bound));
    }
    const LoopRun run = RunLoop(c.pieces, {}, c.bound);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.diagnostics, "");
}

const std::string kLong(300000, 'x');  // longer than the reader's first buffer

// The bound is inclusive and counts every byte before the newline. AtTheBound accepts exactly 5
// bytes, CarriageReturnCounts refuses "abcde\r" as 6, and BlankButTooLong refuses 9 spaces that
// would otherwise be skipped. AcrossPieces and BeyondTheBuffer split a long line over several
// reads, the latter 600000 bytes against a bound of 100000.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineLoopBound,
    ::testing::Values(BoundCase{"AtTheBound", {"abcde\nf\n"}, 5, "1:abcde\n2:f\n", kExitAllComputed},
                      BoundCase{"OneBeyond",
                                {"abcde\nabcdef\ng\n"},
                                5,
                                "1:abcde\n#2"
                                "3:g\n",
                                kExitLineErrors},
                      BoundCase{"CarriageReturnCounts", {"abcde\r\n"}, 5, "#1", kExitLineErrors},
                      BoundCase{"AcrossPieces",
                                {"a\nbc", "def", "gh\ni\n"},
                                5,
                                "1:a\n#2"
                                "3:i\n",
                                kExitLineErrors},
                      BoundCase{"LastLineWithoutEnd", {"a\n", "bcdefgh"}, 5, "1:a\n#2", kExitLineErrors},
                      BoundCase{"BlankButTooLong",
                                {"a\n" + std::string(9, ' ') + "\nb\n"},
                                5,
                                "1:a\n#2"
                                "3:b\n",
                                kExitLineErrors},
                      BoundCase{"TwoInARow",
                                {"aaaaaa\nbbbbbb\nc"},
                                5,
                                "#1"
                                "#2"
                                "3:c\n",
                                kExitLineErrors},
                      BoundCase{"BeyondTheBuffer",
                                {"a\n" + kLong, kLong, "\nb\n"},
                                100000,
                                "1:a\n#2"
                                "3:b\n",
                                kExitLineErrors},
                      BoundCase{"LongLineWithinTheBound",
                                {"a\n" + kLong + "\nb\n"},
                                300000,
                                "1:a\n2:" + kLong + "\n3:b\n",
                                kExitAllComputed}),
    [](const auto& info) { return info.param.name; });

// An answer that runs out of memory: the answers before it are kept, the line
// is named, and nothing after it is read.
TEST(LineLoop, OutOfMemoryKeepsEarlierAnswersAndEndsWithStatusTwo) {
    // The "begun " marker is 6 bytes. Other lines remove it again, so only the throwing line
    // leaves a partial answer behind.
    const auto starved = [](std::string_view line, std::uint64_t lineNumber, std::string& out) {
        out += "begun ";  // a half-written answer must not reach the output
        if (line == "huge") throw std::bad_alloc();
        out.resize(out.size() - 6);
        return Echo(line, lineNumber, out);
    };
    const LoopRun run = RunLoop({"a\n", "\nb\nhuge\nc\n"}, {}, kDefaultMaxLineBytes, starved);
    EXPECT_EQ(run.out, "1:a\n3:b\n");
    EXPECT_EQ(run.diagnostics,
              "tool: line 4 is too large for the available memory; the lines before it are answered\n");
    EXPECT_EQ(run.status, kExitFailure);
}

// Only plain decimal digits from 1 up to kLargestMaxLineBytes pass. Zero, a sign, empty text,
// surrounding spaces, a suffix, an exponent, hex, one above the largest and a value beyond 64 bits
// are each refused with the same message.
TEST(LineLoop, MaxLineBytesIsAWholeNumberOfBytes) {
    const std::pair<std::string, std::size_t> good[] = {
        {"1", 1}, {"67108864", std::size_t{64} << 20}, {"1099511627776", kLargestMaxLineBytes}};
    for (const auto& [text, bytes] : good) {
        std::string error;
        EXPECT_EQ(ReadMaxLineBytes(text, error), bytes) << text;
        EXPECT_EQ(error, "");
    }
    for (const char* text :
         {"0", "-1", "", " 5", "5 ", "5x", "1e6", "0x10", "1099511627777", "99999999999999999999999"}) {
        std::string error;
        EXPECT_FALSE(ReadMaxLineBytes(text, error)) << text;
        EXPECT_NE(error.find("--max-line-bytes must be a whole number of bytes"), std::string::npos) << error;
    }
}

}  // namespace
