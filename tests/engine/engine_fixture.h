#pragma once

#include "steuer_berechnung.h"

// A fresh engine for one tax year, pay period and tax class, as every caller
// builds it; the other inputs stay 0 until a test sets them.
inline CSteuerBerechnung MakeEngine(int year, int payPeriod = 1, int taxClass = 1) {
    CSteuerBerechnung engine;
    engine.Year = year;
    engine.TableStep = 36;
    engine.Input.LZZ = payPeriod;
    engine.Input.STKL = taxClass;
    return engine;
}
