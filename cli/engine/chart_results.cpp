#include "chart_results.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

// Per chart, the text before each output's value ("{\"BK\": ", ", \"BKS\": ", ...),
// made once, so a result line is a few appends.
std::vector<std::vector<std::string>> MakeKeyTexts() {
    std::vector<std::vector<std::string>> texts;
    for (const charts::ChartInfo& chart : charts::Charts()) {
        std::vector<std::string>& keys = texts.emplace_back();
        const char* separator = "{\"";
        for (const charts::ChartOutputField& field : chart.outputs) {
            keys.push_back(separator + std::string(field.name) + "\": ");
            if (keys.back().size() > 32) throw std::logic_error("an output name longer than 27 letters");
            separator = ", \"";
        }
    }
    return texts;
}

const std::vector<std::string>& KeyTextsOf(const charts::ChartInfo& chart) {
    static const std::vector<std::vector<std::string>> texts = MakeKeyTexts();
    return texts[static_cast<std::size_t>(&chart - charts::Charts().data())];
}

// Whole cents are what nearly every output holds: those are written straight
// into the line; anything else through the decimal's own text.
char* WriteValue(char* at, const BigDecimal& value, std::string& spill) {
    const BigDecimal::Unscaled unscaled = value.unscaled();
    if (value.scale() == 0 && unscaled >= INT64_MIN && unscaled <= INT64_MAX)
        return std::to_chars(at, at + 24, static_cast<std::int64_t>(unscaled)).ptr;
    spill.clear();
    value.AppendPlainString(spill);
    std::memcpy(at, spill.data(), spill.size());
    return at + spill.size();
}

}  // namespace

void AppendChartResultLine(std::string& out, const charts::ChartInfo& chart, const charts::ChartOutput& results) {
    const std::vector<std::string>& keys = KeyTextsOf(chart);
    // A key text is short and a value at most sign, 39 digits, point and zeros
    // up to the largest scale: the line is built in place, then appended once.
    constexpr std::size_t kMaxKeyBytes = 32, kMaxValueBytes = 48 + BigDecimal::kMaxScale;
    constexpr std::size_t kMaxOutputs = 32;
    if (chart.outputs.size() > kMaxOutputs) throw std::logic_error("a chart with more than 32 outputs");
    char line[kMaxOutputs * (kMaxKeyBytes + kMaxValueBytes) + 2];
    char* at = line;
    std::string spill;
    for (std::size_t i = 0; i < chart.outputs.size(); ++i) {
        std::memcpy(at, keys[i].data(), keys[i].size());
        at += keys[i].size();
        at = WriteValue(at, results.*chart.outputs[i].member, spill);
    }
    *at++ = '}';
    *at++ = '\n';
    out.append(line, at);
}
