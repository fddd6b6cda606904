#pragma once

// The wage-tax engine's inputs. Money is in cents of the pay period unless a
// field says otherwise; a field nobody sets stays 0.
class CInputParms {
public:
    CInputParms() = default;
    virtual ~CInputParms() = default;

    bool ALTER1 = false;  // the age relief applies
    double HINZUR = 0.0;  // addition amount on the tax card, per pay period
    bool KRV = false;     // not in the statutory pension insurance: shortened provision lump sum
    int LZZ = 0;          // pay period: 1 year, 2 month, 3 week, 4 day
    int R = 0;            // church membership when greater than 0
    double RE4 = 0.0;     // taxable wage of the pay period
    int STKL = 0;         // tax class 1 to 6
    double VBEZ = 0.0;    // pension payments contained in RE4
    double WFUNDF = 0.0;  // allowance on the tax card, per pay period
    double ZKF = 0.0;     // number of child allowances (one decimal)
    double SONSTB = 0.0;  // other payments, without pay for work of several years
    double JFREIB = 0.0;  // annual allowance
    double JHINZU = 0.0;  // annual addition amount
    double JRE4 = 0.0;    // expected annual wage without other payments
    double JVBEZ = 0.0;   // pension payments contained in JRE4
    double VBS = 0.0;     // pension payments contained in SONSTB
    double VMT = 0.0;     // pay for work of several years
    double VBEZM = 0.0;   // monthly pension payment (2005, 2006)
    double VBEZS = 0.0;   // special pension payments in the year pensions began (2005, 2006)
    double ZMVB = 0.0;    // months for which pensions are paid (2005, 2006)
    double VKAPA = 0.0;   // capital payments of pensions for several years (2006)
    double STERBE = 0.0;  // death benefit contained in SONSTB (2006)
    int VJAHR = 0;        // year in which pension payments began (2006)
    int AJAHR = 0;        // calendar year after the 64th birthday (2006)
};
