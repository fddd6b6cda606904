#include "tax_year.h"

TaxYear TaxYear::Of(int year) {
    int ruleYear = year;
    if (year < 2004) ruleYear = 2002;
    if (year > 2006) ruleYear = 2006;
    return TaxYear(ruleYear, YearConstantsOf(ruleYear));
}
