#pragma once

#include "calc_request.h"
#include "clock.h"
#include "severance_reading.h"

// Reads the request's entries as the calculator reads them; without a date of
// its own, today is `clock`'s.
SeveranceReading ReadRequest(const CalcRequest& request, const IClock& clock);
