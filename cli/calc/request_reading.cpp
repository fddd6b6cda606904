#include "request_reading.h"

SeveranceReading ReadRequest(const CalcRequest& request, const IClock& clock) {
    const FixedClock fixed(request.today.value_or(CalendarDate{}));
    const IClock& today = request.today ? static_cast<const IClock&>(fixed) : clock;
    return ReadSeveranceInput(request.entries, today);
}
