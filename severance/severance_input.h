#pragma once

#include <optional>

// What one severance calculation is asked: the amounts, the birth date and every
// choice, as typed values. The dialog, lohmira-calc's options and its JSON lines
// all fill this one record; none of it refers to a control of the dialog.

// A calendar date; month 1 to 12, day of month 1 to 31.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The years the calculator knows: the wage-tax rules of 2002 to 2006 and the
// ministry's flow charts from 2006 on.
inline constexpr int kFirstSeveranceYear = 2002;
inline constexpr int kLastSeveranceYear = 2026;

enum class HealthInsurance {
    Statutory,  // a statutory health insurer: the charts take the employee's share of its rates
    Private,    // a private health and care insurance: the charts take the monthly premium
};

struct SeveranceInput {
    double wage = 0.0;        // annual gross wage, euro
    double allowances = 0.0;  // further allowances and losses, euro, subtracted from the wage
    double severance = 0.0;   // gross severance as entered, euro
    int serviceYears = 0;     // completed years with the employer
    int birthDay = 0;         // birth date; a part that is not a number is 0
    int birthMonth = 0;
    int birthYear = 0;
    CalendarDate today;  // the date of calculation

    // A value outside its range counts as the first item of its list (2002, class I,
    // no church tax), as a list without a selection does.
    int year = kLastSeveranceYear;  // the year the severance is paid, 2002 to 2026
    int taxClass = 1;               // 1 to 6
    int churchRate = 0;             // percent: 0 (no church tax), 8 or 9
    bool insured = false;           // liable to social insurance (pension, unemployment, care)

    double children = 0.0;  // child allowances on the tax card (ZKF); halves allowed, below 0 is 0
    // Pays the care-insurance surcharge for the childless. Empty: from the age of 23
    // without child allowances, but never in tax class II (it presumes a child).
    std::optional<bool> childless;
    // Children under 25 for the care-insurance reduction (from 2024). Empty: the child
    // allowances rounded up.
    std::optional<int> childrenUnder25;
    HealthInsurance health = HealthInsurance::Statutory;
    double privatePremium = 0.0;  // monthly premium of a private health and care insurance, euro
    // The statutory health insurer's additional contribution rate in percent (from
    // 2015). Empty: the year's average rate set by the ministry of health.
    std::optional<double> additionalRate;
    bool eastPensionCeiling = false;  // 2010 to 2024: the pension ceiling of the new Länder

    // The severance was agreed before 1 January 2006 (claim arisen, court decision or
    // action pending) and is paid before 2008: the tax-free part of 2004-2005 still applies.
    bool agreedBefore2006 = false;
    bool fullTaxation = false;  // true: full taxation; false: the one-fifth rule
};
