#include "line_loop.h"

#include <cstring>
#include <memory>
#include <ostream>

#include "exit_status.h"

namespace {

// Answers are handed on in pieces of about this size.
constexpr std::size_t kOutputChunk = 1 << 16;
// Input is read in pieces of at least this size; the buffer grows only for longer lines.
constexpr std::size_t kInputChunk = 1 << 16;

// Splits the input into lines in a buffer of its own, which holds the longest
// line once plus a piece of input, and keeps kLinePadding bytes after each line.
class LineReader {
public:
    explicit LineReader(InputBytes& in) : m_in(in) {
        Grow(kInputChunk + kLinePadding);
        std::memset(m_data.get(), 0, kLinePadding);
    }

    // The next line without its line end; false at the end of the input, when
    // `beforeWaiting` fails, or when reading fails (Error() then says why).
    bool Next(std::string_view& line, const std::function<bool()>& beforeWaiting) {
        for (;;) {
            if (const void* end = std::memchr(m_data.get() + m_scanned, '\n', m_end - m_scanned)) {
                const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(end) - m_data.get());
                line = std::string_view(m_data.get() + m_begin, at - m_begin);
                m_begin = m_scanned = at + 1;
                return true;
            }
            m_scanned = m_end;
            if (m_atEnd || !m_error.empty()) {
                if (m_begin == m_end || !m_error.empty()) return false;
                line = std::string_view(m_data.get() + m_begin, m_end - m_begin);  // no final line end
                m_begin = m_scanned = m_end;
                return true;
            }
            MakeRoom();
            if (m_in.WouldWait() && !beforeWaiting()) return false;
            const std::size_t got = m_in.Read(m_data.get() + m_end, m_capacity - kLinePadding - m_end, m_error);
            if (got == 0) m_atEnd = m_error.empty();
            m_end += got;
            std::memset(m_data.get() + m_end, 0, kLinePadding);  // what a parser may read ahead is never uninitialised
        }
    }

    const std::string& Error() const { return m_error; }

private:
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
    std::unique_ptr<char[]> m_data;
    std::size_t m_capacity = 0;
    std::size_t m_begin = 0;    // start of the line not yet handed out
    std::size_t m_scanned = 0;  // no line end between m_begin and here
    std::size_t m_end = 0;      // end of what was read
    bool m_atEnd = false;
    std::string m_error;
};

}  // namespace

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

int AnswerLines(InputBytes& in, OutputBytes& out, std::ostream& diagnostics, std::string_view program,
                const LineHandler& answer) {
    std::string pending;
    pending.reserve(kOutputChunk + 1024);
    std::string writeError;
    const auto handOn = [&] {
        if (!pending.empty() && !out.Write(pending, writeError)) return false;
        pending.clear();
        return out.Flush(writeError);
    };

    LineReader reader(in);
    std::uint64_t lineNumber = 0;
    bool anyRefused = false;
    std::string_view line;
    while (reader.Next(line, handOn)) {
        ++lineNumber;
        if (IsBlankLine(line)) continue;
        if (!answer(line, lineNumber, pending)) anyRefused = true;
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
    if (!reader.Error().empty()) {
        diagnostics << program << ": cannot read the input after line " << lineNumber << ": " << reader.Error()
                    << '\n';
        return kExitFailure;
    }
    return anyRefused ? kExitLineErrors : kExitAllComputed;
}
