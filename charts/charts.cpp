#include "charts.h"

namespace charts {

const ChartInfo* FindChart(std::string_view variant) {
    for (const ChartInfo& chart : Charts()) {
        if (chart.variant == variant) return &chart;
    }
    return nullptr;
}

const ChartInfo* ChartForMonth(int year, int month) {
    for (const ChartInfo& chart : Charts()) {
        if (chart.year == year && chart.firstMonth <= month && month <= chart.lastMonth) return &chart;
    }
    return nullptr;
}

ChartInput DefaultChartInput(const ChartInfo& chart) {
    ChartInput input{};
    for (const ChartInputField& field : chart.inputs) {
        if (!field.hasDefault) continue;
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(input.*member)>;
                input.*member = std::get<Value>(field.defaultValue);
            },
            field.member);
    }
    return input;
}

}  // namespace charts
