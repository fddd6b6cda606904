#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

// The nine results of one mixed calculation: pensions, age relief, children,
// church membership, other payments and pay for several years.
COutputParms ResultsOf(int year) {
    CSteuerBerechnung engine = MakeEngine(year, 2, 3);
    CInputParms& in = engine.Input;
    in.R = 1;
    in.ALTER1 = true;
    in.ZKF = 1.5;
    in.RE4 = 450000;
    in.VBEZ = 120000;
    in.VBEZM = 120000;
    in.ZMVB = 12;
    in.VJAHR = 2006;
    in.AJAHR = 2006;
    in.JRE4 = 5400000;
    in.JVBEZ = 1440000;
    in.SONSTB = 800000;
    in.VMT = 3000000;
    engine.Berechne();
    return engine.Output;
}

void ExpectSameResults(const COutputParms& a, const COutputParms& b) {
    EXPECT_EQ(a.LSTLZZ, b.LSTLZZ);
    EXPECT_EQ(a.SOLZLZZ, b.SOLZLZZ);
    EXPECT_EQ(a.BK, b.BK);
    EXPECT_EQ(a.STS, b.STS);
    EXPECT_EQ(a.SOLZS, b.SOLZS);
    EXPECT_EQ(a.BKS, b.BKS);
    EXPECT_EQ(a.STV, b.STV);
    EXPECT_EQ(a.SOLZV, b.SOLZV);
    EXPECT_EQ(a.BKV, b.BKV);
}

// A year the engine has no rules of takes the rules in force then: before 2004
// those of 2002, after 2006 those of 2006.
TEST(TaxYear, OtherYearsTakeTheRulesInForce) {
    const struct {
        int year;
        int ruleYear;
    } cases[] = {{0, 2002}, {1999, 2002}, {2003, 2002}, {2007, 2006}, {2026, 2006}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(TaxYear::Of(c.year).RuleYear(), c.ruleYear);
        ExpectSameResults(ResultsOf(c.year), ResultsOf(c.ruleYear));
    }
    EXPECT_NE(ResultsOf(2002).LSTLZZ, ResultsOf(2004).LSTLZZ);  // the comparison can tell years apart
}

// The rules follow Year when a record is used again with another year.
TEST(TaxYear, StepsFollowAChangedYear) {
    CSteuerBerechnung engine = MakeEngine(2002);
    engine.MZTABFB();
    EXPECT_EQ(engine.ANP, 1044);
    engine.Year = 2004;
    engine.MZTABFB();
    EXPECT_EQ(engine.ANP, 920);
}

}  // namespace
