#include "json_line.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include <simdjson.h>

#include "json_string.h"

namespace od = simdjson::ondemand;

struct JsonLineReader::Parser {
    od::parser parser;
};

namespace {

std::string ColumnOf(std::string_view line, const char* at) { return std::to_string(at - line.data() + 1); }

std::string_view Reason(simdjson::error_code code) {
    switch (code) {
    case simdjson::TAPE_ERROR:
    case simdjson::INCORRECT_TYPE: return "a value, comma, colon or bracket is missing or out of place";
    case simdjson::INCOMPLETE_ARRAY_OR_OBJECT: return "an object or array is not closed, or text follows it";
    case simdjson::UNCLOSED_STRING: return "a string is not closed";
    case simdjson::STRING_ERROR: return "a string holds a bad escape sequence";
    case simdjson::UNESCAPED_CHARS: return "a string holds an unescaped control character";
    case simdjson::UTF8_ERROR: return "the text is not valid UTF-8";
    case simdjson::NUMBER_ERROR: return "a number is malformed or beyond the range of a double";
    case simdjson::T_ATOM_ERROR:
    case simdjson::F_ATOM_ERROR:
    case simdjson::N_ATOM_ERROR: return "a word other than true, false or null";
    case simdjson::TRAILING_CONTENT: return "text follows the object";
    case simdjson::CAPACITY: return "the line is too long to read";
    default: return simdjson::error_message(code);
    }
}

// Why the line is not JSON, with the column where the reader stopped when it knows it.
std::string Unreadable(simdjson::error_code code, od::document& doc, std::string_view line) {
    std::string message = "not valid JSON";
    const char* at = nullptr;
    if (!doc.current_location().get(at) && at >= line.data() && at <= line.data() + line.size())
        message += " at column " + ColumnOf(line, at);
    message += ": ";
    message += Reason(code);
    return message;
}

// Every number, word and container on a line passes here, so the loop is
// written out rather than find_last_not_of, which searches the set per byte.
std::string_view TrimmedEnd(std::string_view text) {
    std::size_t size = text.size();
    while (size > 0 && (text[size - 1] == ' ' || text[size - 1] == '\t' || text[size - 1] == '\r' ||
                        text[size - 1] == '\n'))
        --size;
    return size == 0 ? std::string_view() : text.substr(0, size);
}

// The end of the object or array that starts at text[0], found by counting
// brackets outside strings; the value has been checked to be well formed.
std::size_t ContainerLength(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

// One of 64 bits for a key, from its size and its first and last letters: equal
// keys have the same bit, and the keys of a line mostly have different ones.
std::uint64_t KeyBit(std::string_view key) {
    if (key.empty()) return 1;
    const unsigned mix = static_cast<unsigned>(key.size()) + 7u * static_cast<unsigned char>(key.front()) +
                         13u * static_cast<unsigned char>(key.back());
    return std::uint64_t{1} << (mix % 64);
}

class LineWalker {
public:
    LineWalker(od::document& doc, std::string_view line, std::string& error)
        : m_doc(doc), m_line(line), m_error(error) {}

    bool Fail(simdjson::error_code code) {
        m_error = Unreadable(code, m_doc, m_line);
        return false;
    }

    // Checks an object or array inside the line all the way down, so that a
    // malformed or too deeply nested value is refused as such.
    bool CheckNested(od::value value, int depth) {
        if (depth > kMaxJsonDepth) {
            m_error = "values are nested deeper than " + std::to_string(kMaxJsonDepth) +
                      " levels, at column " + ColumnOf(m_line, value.raw_json_token().data());
            return false;
        }
        od::json_type type;
        if (const auto code = value.type().get(type)) return Fail(code);
        if (type == od::json_type::object) {
            od::object object;
            if (const auto code = value.get_object().get(object)) return Fail(code);
            for (auto field : object) {
                std::string_view key;
                if (const auto code = field.unescaped_key().get(key)) return Fail(code);
                if (!CheckNested(field.value(), depth + 1)) return false;
            }
            return true;
        }
        return CheckArrayOrScalar(value, type, depth);
    }

    // Checks a whole line that is JSON but not an object, down to its end.
    bool CheckRoot(od::json_type type) { return CheckArrayOrScalar(m_doc, type, 1) && CheckEnd(); }

    // `json` is a value inside the line or the line's document itself, at `depth`.
    template <typename Json>
    bool CheckArrayOrScalar(Json& json, od::json_type type, int depth) {
        switch (type) {
        case od::json_type::array: {
            od::array array;
            if (const auto code = json.get_array().get(array)) return Fail(code);
            for (auto element : array) {
                od::value item;
                if (const auto code = element.get(item)) return Fail(code);
                if (!CheckNested(item, depth + 1)) return false;
            }
            return true;
        }
        case od::json_type::string: {
            std::string_view text;
            if (const auto code = json.get_string().get(text)) return Fail(code);
            return true;
        }
        case od::json_type::number: {
            double number;
            if (const auto code = json.get_double().get(number)) return Fail(code);
            return true;
        }
        case od::json_type::boolean: {
            bool truth;
            if (const auto code = json.get_bool().get(truth)) return Fail(code);
            return true;
        }
        case od::json_type::null: {
            bool isNull;
            if (const auto code = json.is_null().get(isNull)) return Fail(code);
            return isNull || Fail(simdjson::N_ATOM_ERROR);
        }
        case od::json_type::object: break;
        }
        return Fail(simdjson::TAPE_ERROR);
    }

    // Once the value is read, any location left in the line is text after it.
    bool CheckEnd() {
        if (const char* rest = nullptr; !m_doc.current_location().get(rest)) {
            m_error = "not valid JSON at column " + ColumnOf(m_line, rest) + ": text follows the value";
            return false;
        }
        return true;
    }

    bool ReadValue(od::value value, JsonValue& out) {
        od::json_type type;
        if (const auto code = value.type().get(type)) return Fail(code);
        // Everything but a string is quoted as written; a string's token would be its raw escapes.
        const std::string_view token =
            type == od::json_type::string ? std::string_view() : TrimmedEnd(value.raw_json_token());
        switch (type) {
        case od::json_type::string:
            out.kind = JsonKind::String;
            if (const auto code = value.get_string().get(out.text)) return Fail(code);
            return true;
        case od::json_type::number:
            out.kind = JsonKind::Number;
            out.text = token;
            if (const auto code = value.get_double().get(out.number)) {
                if (code != simdjson::NUMBER_ERROR) return Fail(code);
                m_error =
                    "the number " + QuotedInput(token) + " is malformed or beyond the range of a double";
                return false;
            }
            return true;
        case od::json_type::boolean:
            out.kind = JsonKind::Boolean;
            out.text = token;
            if (const auto code = value.get_bool().get(out.truth)) return Fail(code);
            return true;
        case od::json_type::null: {
            out.kind = JsonKind::Null;
            out.text = token;
            bool isNull;
            if (const auto code = value.is_null().get(isNull)) return Fail(code);
            if (!isNull) return Fail(simdjson::N_ATOM_ERROR);
            return true;
        }
        case od::json_type::object:
        case od::json_type::array: {
            out.kind = type == od::json_type::object ? JsonKind::Object : JsonKind::Array;
            const char* start = token.data();
            if (!CheckNested(value, 2)) return false;
            const std::string_view rest(start,
                                        static_cast<std::size_t>(m_line.data() + m_line.size() - start));
            out.text = rest.substr(0, ContainerLength(rest));
            return true;
        }
        }
        return Fail(simdjson::TAPE_ERROR);
    }

private:
    od::document& m_doc;
    std::string_view m_line;
    std::string& m_error;
};

}  // namespace

std::string_view DescribeKind(JsonKind kind) {
    switch (kind) {
    case JsonKind::String: return "a string";
    case JsonKind::Number: return "a number";
    case JsonKind::Boolean: return "a boolean";
    case JsonKind::Null: return "null";
    case JsonKind::Object: return "an object";
    case JsonKind::Array: return "an array";
    }
    return "a value";
}

JsonLineReader::JsonLineReader() : m_parser(std::make_unique<Parser>()) {}
JsonLineReader::~JsonLineReader() = default;

bool JsonLineReader::Read(std::string_view line, std::size_t readableAfter, std::string& error) {
    m_fields.clear();
    // A NUL would end the line for much of the world's software; refuse it rather
    // than compute with whatever stands before it.
    if (const void* nul = std::memchr(line.data(), '\0', line.size())) {
        error = "the line holds a NUL byte at column " + ColumnOf(line, static_cast<const char*>(nul));
        return false;
    }
    if (readableAfter < simdjson::SIMDJSON_PADDING) {
        m_copy.assign(line);
        m_copy.append(simdjson::SIMDJSON_PADDING, ' ');
        line = std::string_view(m_copy.data(), line.size());
    }

    od::document doc;
    if (const auto code =
            m_parser->parser.iterate(line.data(), line.size(), line.size() + simdjson::SIMDJSON_PADDING)
                .get(doc)) {
        // The parser could not get the memory for the line: the same as any allocation that fails.
        if (code == simdjson::MEMALLOC) throw std::bad_alloc();
        error = std::string("not valid JSON: ") + std::string(Reason(code));
        return false;
    }
    LineWalker walker(doc, line, error);
    od::json_type type;
    if (const auto code = doc.type().get(type)) return walker.Fail(code);
    if (type != od::json_type::object) {
        // Say that the line is not JSON at all before saying that it is the wrong JSON.
        if (!walker.CheckRoot(type)) return false;
        const JsonKind kind = type == od::json_type::array     ? JsonKind::Array
                              : type == od::json_type::string  ? JsonKind::String
                              : type == od::json_type::number  ? JsonKind::Number
                              : type == od::json_type::boolean ? JsonKind::Boolean
                                                               : JsonKind::Null;
        error = "the line must be a JSON object, got " + std::string(DescribeKind(kind));
        return false;
    }
    od::object object;
    if (const auto code = doc.get_object().get(object)) return walker.Fail(code);
    // One bit per key read so far: a key whose bit is not yet set repeats none
    // of them, so the earlier keys are searched only when two keys share a bit.
    std::uint64_t keyBits = 0;
    for (auto field : object) {
        JsonField read;
        if (const auto code = field.unescaped_key().get(read.key)) return walker.Fail(code);
        const std::uint64_t bit = KeyBit(read.key);
        const auto same = [&](const JsonField& earlier) { return earlier.key == read.key; };
        // A payroll figure given twice would otherwise silently lose one value.
        if ((keyBits & bit) != 0 && std::any_of(m_fields.begin(), m_fields.end(), same)) {
            error = "field " + QuotedInput(read.key) + " is given more than once; give each field once";
            return false;
        }
        keyBits |= bit;
        if (!walker.ReadValue(field.value(), read.value)) return false;
        m_fields.push_back(read);
    }
    return walker.CheckEnd();
}
