#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Reading one input line that must be a JSON object of named values, as both
// tools take their requests. The reader refuses what would otherwise lose or
// twist a payroll figure: a key given twice, a NUL byte, values nested deeper
// than kMaxJsonDepth, text after the object.

// Objects and arrays inside one another beyond this depth (the line's own object
// counts as 1) are refused before anything is built from them.
inline constexpr int kMaxJsonDepth = 64;

enum class JsonKind { String, Number, Boolean, Null, Object, Array };

struct JsonValue {
    JsonKind kind = JsonKind::Null;
    // String: the text with its escapes resolved. Number, Boolean, Null: the
    // token as written. Object, Array: the whole value as written.
    std::string_view text;
    double number = 0;   // Number: its value, always finite
    bool truth = false;  // Boolean: its value
};

struct JsonField {
    std::string_view key;  // escapes resolved
    JsonValue value;
};

// Names the kind for messages: "a string", "an object", ...
std::string_view DescribeKind(JsonKind kind);

// Reuses its buffers from line to line; the fields it returns stay valid until
// the next Read.
class JsonLineReader {
public:
    JsonLineReader();
    ~JsonLineReader();
    JsonLineReader(const JsonLineReader&) = delete;
    JsonLineReader& operator=(const JsonLineReader&) = delete;

    // Reads the fields of the object on `line`, in the order written. On a
    // refusal returns false and `error` says what is wrong and where.
    // `readableAfter` says how many bytes after the line may be read (the line
    // loop keeps kLinePadding); with fewer the line is copied first. Throws
    // std::bad_alloc when the memory for the line cannot be had.
    bool Read(std::string_view line, std::size_t readableAfter, std::string& error);

    const std::vector<JsonField>& Fields() const { return m_fields; }

private:
    struct Parser;
    std::unique_ptr<Parser> m_parser;
    std::vector<JsonField> m_fields;
    std::string m_copy;
};
