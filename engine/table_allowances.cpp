#include "steuer_berechnung.h"

// The allowances built into the tax table: employee lump sum ANP, special-expenses
// lump sum SAP, child allowances KFB and the relief for single parents (class II);
// class III uses the splitting table.
void CSteuerBerechnung::MZTABFB() {
    KZTAB = 1;
    double singleParentRelief = 0;

    if (Year == 2006) {
        // Employee lump sum: 102 euro on pensions (at most the pensions left after
        // the supplement), 920 euro on the other wage (at most that wage).
        ANP = 0;
        if (ZVBEZ > 0 && ZVBEZ < FVBZ) FVBZ = ZVBEZ;
        if (Input.STKL < 6) {
            if (ZVBEZ > 0) {
                if (ZVBEZ - FVBZ < 102) {
                    ANP = ZVBEZ - FVBZ;
                } else {
                    ANP = 102;
                }
            }
            if (ZRE4 > ZVBEZ) {
                if (ZRE4 - ZVBEZ < 920) {
                    ANP = (ZRE4 + ANP) - ZVBEZ;
                } else {
                    ANP = ANP + 920;
                }
            }
        }
    } else if (Year == 2005) {
        ANP = 0;
        if (Input.STKL < 6) {
            if (Input.VBEZ > 0) ANP = 102;
            if (Input.RE4 > Input.VBEZ) ANP = ANP + 920;
        }
    }

    // Up to 2004 the employee lump sum is a fixed amount; from 2005 on it stays as built above.
    const bool fixedEmployeeLumpSum = Year == 2002 || Year == 2004;
    const double employeeLumpSum = Year == 2002 ? 1044 : 920;
    const double classTwoRelief = Year == 2002 ? 2340 : 1308;

    switch (Input.STKL) {
        case 1:
        case 2:
            if (fixedEmployeeLumpSum) ANP = employeeLumpSum;
            SAP = 36;
            KFB = Input.ZKF * 5808;
            if (Input.STKL == 2) singleParentRelief = classTwoRelief;
            break;
        case 3:
            if (fixedEmployeeLumpSum) ANP = employeeLumpSum;
            SAP = 72;
            KFB = Input.ZKF * 5808;
            KZTAB = 2;
            break;
        case 4:
            if (fixedEmployeeLumpSum) ANP = employeeLumpSum;
            SAP = 36;
            KFB = Input.ZKF * 2904;
            break;
        case 5:
            if (fixedEmployeeLumpSum) {
                ANP = employeeLumpSum;
                KFB = 0;
            }
            break;
        default:
            KFB = 0;
            break;
    }

    if (fixedEmployeeLumpSum) {
        ZTABFB = (SAP + ANP) + singleParentRelief;
    } else {
        ZTABFB = ((FVBZ + SAP) + ANP) + singleParentRelief;
    }

    if (Year == 2004 || Year == 2005) KENNZ = 0;
}
