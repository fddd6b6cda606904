#include "error_line.h"

#include <charconv>
#include <iterator>

#include "json_string.h"

void AppendErrorLine(std::string& out, std::uint64_t lineNumber, std::string_view message) {
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), lineNumber);
    out += "{\"line\": ";
    out.append(digits, written.ptr);
    out += ", \"error\": ";
    AppendJsonString(out, message);
    out += "}\n";
}
