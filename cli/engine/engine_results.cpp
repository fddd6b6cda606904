#include "engine_results.h"

#include <charconv>
#include <iterator>

#include <nlohmann/json.hpp>

namespace {

struct ResultField {
    const char* name;
    double COutputParms::*member;
};

// The order of the output line; readers that split on position rely on it.
constexpr ResultField kResultFields[] = {
    {"BK", &COutputParms::BK},           {"BKS", &COutputParms::BKS},     {"BKV", &COutputParms::BKV},
    {"LSTLZZ", &COutputParms::LSTLZZ},   {"SOLZLZZ", &COutputParms::SOLZLZZ}, {"SOLZS", &COutputParms::SOLZS},
    {"SOLZV", &COutputParms::SOLZV},     {"STS", &COutputParms::STS},     {"STV", &COutputParms::STV},
};

}  // namespace

void AppendResultLine(std::string& out, const COutputParms& results) {
    const char* separator = "{\"";
    for (const ResultField& field : kResultFields) {
        out += separator;
        out += field.name;
        out += "\": ";
        AppendJsonNumber(out, results.*field.member);
        separator = ", \"";
    }
    out += "}\n";
}

void AppendErrorLine(std::string& out, std::uint64_t lineNumber, std::string_view message) {
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), lineNumber);
    out += "{\"line\": ";
    out.append(digits, written.ptr);
    out += ", \"error\": ";
    // The message may quote input that is not valid UTF-8; replace such bytes rather than fail.
    out += nlohmann::json(message).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    out += "}\n";
}

std::string Abbreviated(std::string text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // a continuation byte
    text.resize(cut);
    return text + "...";
}
