#include "steuer_berechnung.h"

// The allowances built into the tax table: employee lump sum ANP, special-expenses
// lump sum SAP, child allowances KFB and the relief for single parents (class II);
// class III uses the splitting table.
void CSteuerBerechnung::MZTABFB() {
    const TaxYear year = Rules();
    const YearConstants::TableAllowances& allowances = year.Constants().tableAllowances;
    KZTAB = 1;
    double singleParentRelief = 0;

    switch (year.EmployeeLumpSum()) {
    case EmployeeLumpSumRules::CappedByAnnualPensions:
        // One lump sum on pensions (at most the pensions left after the
        // supplement), one on the other wage (at most that wage).
        ANP = 0;
        if (ZVBEZ > 0 && ZVBEZ < FVBZ) FVBZ = ZVBEZ;
        if (Input.STKL < 6) {
            if (ZVBEZ > 0) {
                if (ZVBEZ - FVBZ < allowances.pensionLumpSum) {
                    ANP = ZVBEZ - FVBZ;
                } else {
                    ANP = allowances.pensionLumpSum;
                }
            }
            if (ZRE4 > ZVBEZ) {
                if (ZRE4 - ZVBEZ < allowances.employeeLumpSum) {
                    ANP = (ZRE4 + ANP) - ZVBEZ;
                } else {
                    ANP = ANP + allowances.employeeLumpSum;
                }
            }
        }
        break;
    case EmployeeLumpSumRules::OnPensionsAndWage:
        ANP = 0;
        if (Input.STKL < 6) {
            if (Input.VBEZ > 0) ANP = allowances.pensionLumpSum;
            if (Input.RE4 > Input.VBEZ) ANP = ANP + allowances.employeeLumpSum;
        }
        break;
    case EmployeeLumpSumRules::Fixed: break;
    }

    // A fixed employee lump sum is set by the tax class; the others stay as built above.
    const bool fixedEmployeeLumpSum = year.EmployeeLumpSum() == EmployeeLumpSumRules::Fixed;

    switch (Input.STKL) {
    case 1:
    case 2:
        if (fixedEmployeeLumpSum) ANP = allowances.employeeLumpSum;
        SAP = allowances.specialExpensesLumpSum;
        KFB = Input.ZKF * allowances.childAllowance;
        if (Input.STKL == 2) singleParentRelief = allowances.singleParentRelief;
        break;
    case 3:
        if (fixedEmployeeLumpSum) ANP = allowances.employeeLumpSum;
        SAP = allowances.specialExpensesSplitting;
        KFB = Input.ZKF * allowances.childAllowance;
        KZTAB = 2;
        break;
    case 4:
        if (fixedEmployeeLumpSum) ANP = allowances.employeeLumpSum;
        SAP = allowances.specialExpensesLumpSum;
        KFB = Input.ZKF * allowances.childAllowanceClassFour;
        break;
    case 5:
        if (fixedEmployeeLumpSum) {
            ANP = allowances.employeeLumpSum;
            KFB = 0;
        }
        break;
    default: KFB = 0; break;
    }

    if (fixedEmployeeLumpSum) {
        ZTABFB = (SAP + ANP) + singleParentRelief;
    } else {
        ZTABFB = ((FVBZ + SAP) + ANP) + singleParentRelief;
    }

    if (year.TableAllowancesClearWholePaymentMark()) KENNZ = 0;
}
