#pragma once

#include <optional>
#include <span>

#include "charts.h"
#include "engine_request.h"
#include "json_line.h"

// Turns the fields of one input line into the inputs of one flow chart: every
// input the line leaves out keeps the chart's default (0, or the chart's own such
// as af = 1, f = 1.0). Names are the chart's, with the factor inputs accepted as
// af/f and as AF/F in every year; decimals are read exactly as written (a KVZ of
// 1.3 is 1.3). A name the chart does not have, a code outside its range or an
// amount it cannot hold is refused with a message that says what is valid.
// Whether some chart has an input of that name (af/AF and f/F both count).
bool IsChartInputName(std::string_view name);

class ChartRequestReader {
public:
    ChartRequestReader();

    // Fills `input` for `chart`; on a fault returns it, `input` then undefined.
    std::optional<InputError> Read(const charts::ChartInfo& chart, std::span<const JsonField> line,
                                   charts::ChartInput& input) const;

    struct Tables;  // built once per process and shared by every reader

private:
    const Tables* m_tables;
};
