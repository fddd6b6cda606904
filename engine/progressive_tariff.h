#pragma once

// The income-tax tariff from 2004 on: a zero zone, two progression zones whose
// marginal rates rise linearly, and a linear top zone. Each bound is the first
// income of the zone above it.
struct ProgressiveTariff {
    double firstZoneBound;
    double secondZoneBound;
    double topZoneBound;
    double firstZoneOffset;  // Y = (X - offset) × 0.0001 in the first zone
    double firstZoneSlope;   // RW = Y × slope + base; tax = RW × Y
    double firstZoneBase;
    double secondZoneOffset;  // Y = (X - offset) × 0.0001 in the second zone
    double secondZoneSlope;   // RW = (Y × slope + base) × Y; tax = RW + start tax
    double secondZoneBase;
    double secondZoneStartTax;
    double topRate;  // tax = X × rate - deduction
    double topDeduction;
};
