#include "chart_results.h"

void AppendChartResultLine(std::string& out, const charts::ChartInfo& chart, const charts::ChartOutput& results) {
    const char* separator = "{\"";
    for (const charts::ChartOutputField& field : chart.outputs) {
        out += separator;
        out += field.name;
        out += "\": ";
        (results.*field.member).AppendPlainString(out);
        separator = ", \"";
    }
    out += "}\n";
}
