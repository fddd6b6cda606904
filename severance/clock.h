#pragma once

#include "severance_calc.h"

// Where the calculation gets today's date from: the system clock in the
// program, a fixed date in tests and on request of the command-line tool.
class IClock {
public:
    virtual ~IClock() = default;
    virtual CalendarDate Today() const = 0;
};

// Today's date in local time.
class SystemClock final : public IClock {
public:
    CalendarDate Today() const override;
};

// Always the same date.
class FixedClock final : public IClock {
public:
    explicit FixedClock(CalendarDate date) : m_date(date) {}
    CalendarDate Today() const override { return m_date; }

private:
    CalendarDate m_date;
};
