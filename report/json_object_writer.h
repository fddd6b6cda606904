#pragma once

#include <string>
#include <string_view>

// Writes JSON objects member by member straight into one text, so a result of
// many members costs no text of its own per member; a comma goes before every
// member but an object's first. Keys are the program's own names (letters,
// digits and underscores), written in quotes as they are.
class JsonObjectWriter {
public:
    explicit JsonObjectWriter(std::string& out) : m_out(out) {}

    // '{' for the object that holds the others, or "key":{ for a member.
    void Open();
    void Open(std::string_view key);
    void Close();

    void Number(std::string_view key, double value);  // as AppendJsonNumber writes it
    void Integer(std::string_view key, long long value);
    void Boolean(std::string_view key, bool value);
    void String(std::string_view key, std::string_view text);  // as AppendJsonString writes it
    void Null(std::string_view key);
    // A value already written as JSON.
    void Raw(std::string_view key, std::string_view json);

private:
    void Key(std::string_view key);

    std::string& m_out;
    bool m_first = true;
};
