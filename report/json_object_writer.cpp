/*
 * Appends JSON object text to the caller's string as the members arrive. Each member method first
 * calls Key, which writes the separating comma unless m_first is set, then the quoted key and
 * colon, and then the value. Open sets m_first so that the next member gets no comma. Close clears
 * it, so that a member following a nested object does get one.
 */
#include "json_object_writer.h"

#include <charconv>
#include <cstring>
#include <iterator>

#include "json_number.h"
#include "json_string.h"

void JsonObjectWriter::Open() {
    m_out += '{';
    m_first = true;
}

void JsonObjectWriter::Open(std::string_view key) {
    Key(key);
    Open();
}

void JsonObjectWriter::Close() {
    m_out += '}';
    m_first = false;
}

void JsonObjectWriter::Number(std::string_view key, double value) {
    Key(key);
    AppendJsonNumber(m_out, value);
}

void JsonObjectWriter::Integer(std::string_view key, long long value) {
    Key(key);
    char digits[24];  // "-9223372036854775808" has 20 characters
    const auto written = std::to_chars(std::begin(digits), std::end(digits), value);
    m_out.append(digits, written.ptr);
}

void JsonObjectWriter::Boolean(std::string_view key, bool value) {
    Key(key);
    m_out += value ? "true" : "false";
}

void JsonObjectWriter::String(std::string_view key, std::string_view text) {
    Key(key);
    AppendJsonString(m_out, text);
}

void JsonObjectWriter::Null(std::string_view key) {
    Key(key);
    m_out += "null";
}

void JsonObjectWriter::Raw(std::string_view key, std::string_view json) {
    Key(key);
    m_out += json;
}

void JsonObjectWriter::Key(std::string_view key) {
    // The comma, the quoted key and the colon go out in one piece.
    char piece[64];
    std::size_t length = 0;
    if (!m_first) piece[length++] = ',';
    m_first = false;
    // The piece holds a comma, two quotes, a colon and the key, so a key of at most 60 bytes fits.
    // A 61-byte key needs 65 bytes and is appended part by part instead.
    if (key.size() + 4 > sizeof piece) {
        m_out.append(piece, length);
        m_out += '"';
        m_out += key;
        m_out += "\":";
        return;
    }
    piece[length++] = '"';
    std::memcpy(piece + length, key.data(), key.size());
    length += key.size();
    piece[length++] = '"';
    piece[length++] = ':';
    m_out.append(piece, length);
}
