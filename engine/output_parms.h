#pragma once

// The wage-tax engine's results, in cents of the pay period.
class COutputParms {
public:
    COutputParms() = default;
    virtual ~COutputParms() = default;

    double BK = 0.0;       // church-tax base; 0 for non-members
    double BKS = 0.0;      // church-tax base on other payments
    double BKV = 0.0;      // church-tax base on pay for work of several years
    double LSTLZZ = 0.0;   // wage tax of the pay period
    double SOLZLZZ = 0.0;  // solidarity surcharge of the pay period
    double SOLZS = 0.0;    // solidarity surcharge on other payments
    double SOLZV = 0.0;    // solidarity surcharge on pay for work of several years
    double STS = 0.0;      // wage tax on other payments
    double STV = 0.0;      // wage tax on pay for work of several years
};
