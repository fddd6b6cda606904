#pragma once

#include "input_parms.h"
#include "output_parms.h"

// The wage tax, solidarity surcharge and church tax on a severance payment
// (Abfindung) paid in the same calendar year as the annual wage, and the net
// severance that remains.
//
// The tax-free part of the severance depends on the employee's age and years
// of service. The rest is taxed either in full or under the one-fifth rule
// (Fünftelregelung): the engine taxes the wage alone and the wage plus the
// taxable severance (or one fifth of it), and each tax on the severance is the
// difference of the two runs, five times the difference under the one-fifth rule.

// A calendar date; month 1 to 12, day of month 1 to 31.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The values of one calculation. Amounts in euro; the selections start as the
// dialog starts: 2006, tax class I, no church tax, not liable to social insurance.
struct SeveranceInput {
    double wage = 0.0;        // annual gross wage
    double allowances = 0.0;  // further allowances and losses, subtracted from the wage
    double severance = 0.0;   // gross severance as entered (G)
    int serviceYears = 0;     // completed years with the employer
    int birthDay = 0;         // birth date; a part that is not a number is 0
    int birthMonth = 0;
    int birthYear = 0;
    CalendarDate today;         // the current local date
    int yearIndex = 4;          // 0 to 4: "2002" to "2006"
    int taxClassIndex = 0;      // 0 to 5: tax class I to VI
    int churchIndex = 0;        // 0 "keine", 1 "8%", 2 "9%"
    int socialIndex = 1;        // 0 "Ja" (liable to social insurance), 1 "Nein"
    bool fullTaxation = false;  // true: full taxation; false: the one-fifth rule
};

// The taxes on the severance and the net severance, in euro, not rounded.
struct SeveranceResult {
    double wageTax = 0.0;
    double solidaritySurcharge = 0.0;
    double churchTax = 0.0;
    double netSeverance = 0.0;
};

// One run of the wage-tax engine: the rules of `year`, the 2002 table step and
// the inputs in, the outputs out. Each run must start from a fresh engine.
class IWageTaxEngine {
public:
    virtual ~IWageTaxEngine() = default;
    virtual COutputParms Run(int year, int tableStep, const CInputParms& input) const = 0;
};

// The real engine: a fresh CSteuerBerechnung for every run.
class WageTaxEngine final : public IWageTaxEngine {
public:
    COutputParms Run(int year, int tableStep, const CInputParms& input) const override;
};

// Computes the four results with the real engine. Never fails: every input,
// however odd, gives some result.
SeveranceResult CalcSeverance(const SeveranceInput& input);

// The same with the engine runs going to `engine`.
SeveranceResult CalcSeverance(const SeveranceInput& input, const IWageTaxEngine& engine);
