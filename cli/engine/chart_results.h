#pragma once

#include <string>

#include "charts.h"

// The result line of a chart: every output of the chart (its STANDARD and, from
// 2016, DBA groups) in the chart's order, by the chart's names, each its exact
// decimal value written as a JSON number without exponent:
// {"BK": 0, "BKS": 0, "LSTLZZ": 55700, ...}
void AppendChartResultLine(std::string& out, const charts::ChartInfo& chart,
                           const charts::ChartOutput& results);
