#include <ctime>

#include "clock.h"

CalendarDate SystemClock::Today() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return CalendarDate{1970, 1, 1};
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}
