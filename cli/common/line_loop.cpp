#include "line_loop.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <new>
#include <ostream>

#include "error_line.h"
#include "exit_status.h"
#include "json_string.h"

namespace {

// Answers are handed on in pieces of about this size.
constexpr std::size_t kOutputChunk = 1 << 16;
// Input is read in pieces of at least this size; the buffer grows only for longer lines.
constexpr std::size_t kInputChunk = 1 << 16;

// Splits the input into lines in a buffer of its own, which holds the longest
// line once plus a piece of input, and keeps kLinePadding bytes after each line.
class LineReader {
public:
    LineReader(InputBytes& in, std::size_t maxLineBytes) : m_in(in), m_maxLineBytes(maxLineBytes) {
        Grow(kInputChunk + kLinePadding);
        std::memset(m_data.get(), 0, kLinePadding);
    }

    // What Next found.
    enum class Found {
        Line,     // a line, in `line`
        TooLong,  // a line longer than the bound; its bytes are gone
        End,      // the end of the input, a failed `beforeWaiting`, or a read error (Error() says which)
    };

    // The next line without its line end. A line that grows beyond the bound
    // is dropped as it arrives: only its end is looked for, so the buffer never
    // holds much more than the bound.
    Found Next(std::string_view& line, const std::function<bool()>& beforeWaiting) {
        for (;;) {
            if (const void* end = std::memchr(m_data.get() + m_scanned, '\n', m_end - m_scanned)) {
                const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(end) - m_data.get());
                return HandOut(line, at, at + 1);
            }
            m_scanned = m_end;
            if (m_end - m_begin > m_maxLineBytes) {
                m_dropping = true;
                m_begin = m_scanned = m_end;
            }
            if (m_atEnd || !m_error.empty()) {
                if ((m_begin == m_end && !m_dropping) || !m_error.empty()) return Found::End;
                return HandOut(line, m_end, m_end);  // no final line end
            }
            MakeRoom();
            if (m_in.WouldWait() && !beforeWaiting()) return Found::End;
            const std::size_t got =
                m_in.Read(m_data.get() + m_end, m_capacity - kLinePadding - m_end, m_error);
            if (got == 0) m_atEnd = m_error.empty();
            m_end += got;
            std::memset(m_data.get() + m_end, 0,
                        kLinePadding);  // what a parser may read ahead is never uninitialised
        }
    }

    const std::string& Error() const { return m_error; }

private:
    // The line from m_begin to `lineEnd`; reading goes on at `next`.
    Found HandOut(std::string_view& line, std::size_t lineEnd, std::size_t next) {
        const bool tooLong = m_dropping || lineEnd - m_begin > m_maxLineBytes;
        line = std::string_view(m_data.get() + m_begin, lineEnd - m_begin);
        m_begin = m_scanned = next;
        m_dropping = false;
        return tooLong ? Found::TooLong : Found::Line;
    }

    // Moves the unfinished line to the front and grows the buffer when less
    // than half a piece of input would fit after it.
    void MakeRoom() {
        if (m_begin > 0) {
            std::memmove(m_data.get(), m_data.get() + m_begin, m_end - m_begin);
            m_end -= m_begin;
            m_scanned -= m_begin;
            m_begin = 0;
        }
        if (m_capacity - kLinePadding - m_end < kInputChunk / 2) Grow(m_capacity * 2);
    }

    void Grow(std::size_t capacity) {
        auto data = std::make_unique_for_overwrite<char[]>(capacity);
        if (m_data) std::memcpy(data.get(), m_data.get(), m_end);
        m_data = std::move(data);
        m_capacity = capacity;
    }

    InputBytes& m_in;
    std::size_t m_maxLineBytes;
    std::unique_ptr<char[]> m_data;
    std::size_t m_capacity = 0;
    std::size_t m_begin = 0;    // start of the line not yet handed out
    std::size_t m_scanned = 0;  // no line end between m_begin and here
    std::size_t m_end = 0;      // end of what was read
    bool m_atEnd = false;
    bool m_dropping = false;  // the line being read is longer than the bound: its bytes are not kept
    std::string m_error;
};

}  // namespace

std::optional<std::size_t> ReadMaxLineBytes(std::string_view text, std::string& error) {
    std::size_t bytes = 0;
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), bytes);
    if (!text.empty() && text[0] != '-' && code == std::errc() && end == text.data() + text.size() &&
        bytes >= 1 && bytes <= kLargestMaxLineBytes) {
        return bytes;
    }
    error = "--max-line-bytes must be a whole number of bytes from 1 to " +
            std::to_string(kLargestMaxLineBytes) + ", not " + QuotedInput(text);
    return std::nullopt;
}

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

int AnswerLines(InputBytes& in, OutputBytes& out, std::ostream& diagnostics, std::string_view program,
                const LineHandler& answer, std::size_t maxLineBytes) {
    std::string pending;
    pending.reserve(kOutputChunk + 1024);
    std::string writeError;
    const auto handOn = [&] {
        if (!pending.empty() && !out.Write(pending, writeError)) return false;
        pending.clear();
        return out.Flush(writeError);
    };
    const std::function<bool()> beforeWaiting = handOn;
    const std::string tooLong = "the line is longer than " + std::to_string(maxLineBytes) +
                                " bytes, the most one line may hold; --max-line-bytes raises that bound";

    LineReader reader(in, maxLineBytes);
    std::uint64_t lineNumber = 0;
    bool anyRefused = false;
    // The line that was being read or answered when memory ran out, 0 when it did not.
    std::uint64_t outOfMemoryAt = 0;
    std::string_view line;
    for (;;) {
        const std::size_t answered = pending.size();
        bool reading = true;
        try {
            const LineReader::Found found = reader.Next(line, beforeWaiting);
            if (found == LineReader::Found::End) break;
            reading = false;
            ++lineNumber;
            if (found == LineReader::Found::TooLong) {
                AppendErrorLine(pending, lineNumber, tooLong);
                anyRefused = true;
            } else if (!IsBlankLine(line) && !answer(line, lineNumber, pending)) {
                anyRefused = true;
            }
        } catch (const std::bad_alloc&) {
            // What the line's answer had begun is dropped; the answers before it stay.
            pending.resize(std::min(pending.size(), answered));
            outOfMemoryAt = reading ? lineNumber + 1 : lineNumber;
            break;
        }
        if (pending.size() >= kOutputChunk) {
            if (!out.Write(pending, writeError)) break;  // nobody takes the answers any more: stop computing
            pending.clear();
        }
    }
    if (writeError.empty()) handOn();

    if (!writeError.empty()) {
        diagnostics << program << ": cannot write the results: " << writeError << '\n';
        return kExitFailure;
    }
    if (outOfMemoryAt != 0) {
        diagnostics << program << ": line " << outOfMemoryAt
                    << " is too large for the available memory; the lines before it are answered\n";
        return kExitFailure;
    }
    if (!reader.Error().empty()) {
        diagnostics << program << ": cannot read the input after line " << lineNumber << ": "
                    << reader.Error() << '\n';
        return kExitFailure;
    }
    return anyRefused ? kExitLineErrors : kExitAllComputed;
}
