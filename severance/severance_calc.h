#pragma once

#include <cstdint>

#include "severance_input.h"
#include "steuer_berechnung.h"

// The wage tax, solidarity surcharge and church tax on a severance payment
// (Abfindung) paid in the same calendar year as the annual wage, and the net
// severance that remains.
//
// The tax-free part of the severance depends on the employee's age and years
// of service. The rest is taxed either in full or under the one-fifth rule
// (Fünftelregelung): the engine taxes the wage alone and the wage plus the
// taxable severance (or one fifth of it), and each tax on the severance is the
// difference of the two runs, five times the difference under the one-fifth rule.

// The day the age is taken on: the date of calculation, but at the latest
// 31 December of the year the severance is paid in.
CalendarDate AgeDateOf(const SeveranceInput& input);

// Whether the birth date can be a living person's: born in 1900 or later and not
// after the day the age is taken on. Any other birth date counts as no age: age 0,
// so no age relief and the lowest tax-free tier.
bool IsPossibleBirth(const SeveranceInput& input);

// One run of the wage-tax engine as the calculation made it.
struct SeveranceRun {
    // The engine record after Berechne: its inputs (RE4 ...), working values
    // (ZRE4, ZTABFB, VSP, ZVE, ST, SOLZJ, JBMG ...) and results (LSTLZZ, SOLZLZZ, BK).
    CSteuerBerechnung engine;
    double wageTax = 0.0;    // LSTLZZ in euro
    double surcharge = 0.0;  // SOLZLZZ in euro
    double churchTax = 0.0;  // the church-tax rate applied to BK, in euro
};

// The taxes on the severance and the net severance, in euro, not rounded, and
// every figure they were made from.
struct SeveranceResult {
    double wageTax = 0.0;
    double solidaritySurcharge = 0.0;
    double churchTax = 0.0;
    double netSeverance = 0.0;

    std::int64_t age = 0;           // whole years completed on ageDate
    CalendarDate ageDate;           // the day the age is taken on
    double taxFreePart = 0.0;       // euro, by year, age and years of service
    double taxableSeverance = 0.0;  // euro: the severance less the tax-free part, at least 0
    double churchRate = 0.0;        // percent: 0, 8 or 9
    int year = 0;                   // the year the severance is paid in, as computed
    int engineYear = 0;             // the year whose tariff the engine applied
    SeveranceRun wageRun;           // the annual wage alone
    // The wage with the whole taxable severance (full taxation) or with one
    // fifth of it (the one-fifth rule).
    SeveranceRun severanceRun;
};

// One run of the wage-tax engine: the rules of `year`, the 2002 table step and
// the inputs in, the engine record after Berechne out. Each run must start from
// a fresh engine.
class IWageTaxEngine {
public:
    virtual ~IWageTaxEngine() = default;
    virtual CSteuerBerechnung Run(int year, int tableStep, const CInputParms& input) const = 0;
};

// The real engine: a fresh CSteuerBerechnung for every run.
class WageTaxEngine final : public IWageTaxEngine {
public:
    CSteuerBerechnung Run(int year, int tableStep, const CInputParms& input) const override;
};

// Computes the four results with the real engine. Never fails: every input,
// however odd, gives some result. A year, tax class or church-tax rate outside
// its list counts as the list's first item (2002, class I, no church tax). The
// years after 2006 are computed with the wage-tax rules of 2006 for now.
//
// The age is taken on the date of calculation, but never later than 31 December
// of the year of calculation: for a year already past, the tax-free part and the
// age relief follow the age reached by the end of that year, not the age reached
// since. Age 65 on that day is exactly the age relief's condition (64 years
// completed before the year began).
SeveranceResult CalcSeverance(const SeveranceInput& input);

// The same with the engine runs going to `engine`.
SeveranceResult CalcSeverance(const SeveranceInput& input, const IWageTaxEngine& engine);
