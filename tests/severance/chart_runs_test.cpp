// The severance calculation on the flow charts: the ministry's own test tables
// through the mapping of a severance request, the employer's withholding against
// the chart run directly, the chart's cap at full taxation, and the mapping's
// codes where they change with the year or the person.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "chart_runs.h"
#include "ministry_table_file.h"
#include "severance_person.h"

namespace {

using charts::ChartInfo;
using charts::ChartInput;
using charts::ChartOutput;

const ChartInfo& DecemberChart(int year) {
    const ChartInfo* chart = SeveranceChart(year);
    if (chart == nullptr) throw std::runtime_error("no chart for " + std::to_string(year));
    return *chart;
}

// A chart input's value as text ("1", "2.90"); "-" when the chart has no such input.
std::string FieldText(const ChartInfo& chart, const ChartInput& in, std::string_view name) {
    for (const charts::ChartInputField& field : chart.inputs) {
        if (field.folded != name) continue;
        return std::visit(
            [&](auto member) {
                const auto& value = in.*member;
                if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, BigDecimal>) {
                    return value.toPlainString();
                } else {
                    return std::to_string(value);
                }
            },
            field.member);
    }
    return "-";
}

long Cents(double euro) { return std::lround(euro * 100); }

// ---------------------------------------------------------------------------
// The ministry's test tables: every table 2006-2023 is the wage-only run of a
// severance request (age 40, no church, no children) on the table's chart,
// insured for the general table and not insured for the special one.

TEST(ChartRunsTest, TheMinistrysTablesAreTheWageOnlyRunsOfTheMapping) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LOHMIRA_CHART_TABLES_DIR)) {
        if (entry.path().extension() == ".csv") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (int year = 2006; year <= 2023; ++year) {
        for (const char* kind : {"general", "special"}) {
            const bool found =
                std::any_of(files.begin(), files.end(), [&](const std::filesystem::path& file) {
                    return file.parent_path().filename() == std::to_string(year) &&
                           file.stem().string().rfind(kind, 0) == 0;
                });
            EXPECT_TRUE(found) << "no " << kind << " table for " << year;
        }
    }

    for (const std::filesystem::path& file : files) {
        const ChartInfo* chart = charts::FindChart(VariantOfTable(file));
        ASSERT_NE(chart, nullptr) << file << ": " << VariantOfTable(file);
        SeveranceInput input =
            SeverancePerson().Year(chart->year).Insured(file.stem().string().rfind("general", 0) == 0);
        const ChartAgeFacts age{40, false, chart->year - 40};
        int mismatches = 0;
        for (const MinistryTableRow& row : ReadMinistryTable(file.string())) {
            input.wage = static_cast<double>(row.wageEuro);
            for (int taxClass = 1; taxClass <= 6; ++taxClass) {
                input.taxClass = taxClass;
                const ChartEstimateRun run = RunChartEstimate(input, age, *chart, row.wageEuro * 100.0);
                if (Cents(run.wageTax) != row.taxEuro[taxClass - 1] * 100 && ++mismatches <= 5) {
                    ADD_FAILURE() << file << ": wage " << row.wageEuro << " class " << taxClass << ": "
                                  << run.wageTax << " euro, table " << row.taxEuro[taxClass - 1];
                }
            }
        }
        EXPECT_EQ(mismatches, 0) << file << " on chart " << chart->variant;
    }
}

// ---------------------------------------------------------------------------
// The employer's withholding against the chart run directly. The direct input
// is written here from the charts' own meanings, apart from the mapping.

struct Person {
    long wageCents;
    long severanceCents;
    int taxClass;
    int churchRate;
    bool insured;
    bool privateHealth;
    long premiumCents;  // monthly, private health only
    int childHalves;
    int age;
};

Person RandomPerson(std::mt19937& random) {
    auto pick = [&](long low, long high) { return std::uniform_int_distribution<long>(low, high)(random); };
    Person p{};
    p.wageCents = pick(0, 15'000'000);
    p.severanceCents = pick(0, 1) ? pick(1, 500'000) : pick(500'000, 40'000'000);
    p.taxClass = static_cast<int>(pick(1, 6));
    p.churchRate = static_cast<int>(std::array{0, 8, 9}[pick(0, 2)]);
    p.insured = pick(0, 3) != 0;
    p.privateHealth = pick(0, 4) == 0;
    p.premiumCents = p.privateHealth ? pick(0, 150'000) : 0;
    p.childHalves = pick(0, 2) == 0 ? static_cast<int>(pick(1, 8)) : 0;
    p.age = static_cast<int>(pick(18, 70));
    return p;
}

SeveranceInput RequestOf(const Person& p, int year) {
    return SeverancePerson()
        .Year(year)
        .TaxClass(p.taxClass)
        .ChurchRate(p.churchRate)
        .Insured(p.insured)
        .Health(p.privateHealth ? HealthInsurance::Private : HealthInsurance::Statutory)
        .PrivatePremium(p.premiumCents / 100.0)
        .Children(p.childHalves / 2.0);
}

ChartAgeFacts AgeOf(const Person& p, int year) { return ChartAgeFacts{p.age, p.age >= 65, year - p.age}; }

// The statutory health insurer's average additional rate, as the charts write it.
BigDecimal AverageAdditionalRate(int year) {
    static const std::pair<int, const char*> kRates[] = {
        {2015, "0.90"}, {2016, "1.10"}, {2017, "1.10"}, {2018, "1.00"}, {2019, "0.90"}, {2020, "1.10"},
        {2021, "1.30"}, {2022, "1.30"}, {2023, "1.60"}, {2024, "1.70"}, {2025, "2.50"}, {2026, "2.90"},
    };
    for (const auto& [y, rate] : kRates) {
        if (y == year) return *BigDecimal::Parse(rate);
    }
    return BigDecimal::ZERO;
}

ChartInput DirectWithholdingInput(const ChartInfo& chart, const Person& p) {
    const int year = chart.year;
    ChartInput in = charts::DefaultChartInput(chart);
    in.LZZ = 1;
    in.STKL = p.taxClass;
    in.R = p.churchRate > 0 ? 1 : 0;
    in.ZKF = BigDecimal(p.childHalves * 5, 1);
    in.RE4 = BigDecimal::FromLong(p.wageCents);
    in.JRE4 = in.RE4;
    if (p.age >= 65) {
        in.ALTER1 = 1;
        in.AJAHR = year - p.age + 65;
    }
    if (year <= 2009)
        in.KRV = p.insured ? 0 : 1;
    else if (year <= 2024)
        in.KRV = p.insured ? 0 : 2;
    else
        in.KRV = p.insured ? 0 : 1;
    if (p.insured && !p.privateHealth) {
        in.PVZ = p.age >= 23 && p.childHalves == 0 && p.taxClass != 2 ? 1 : 0;
        in.PVA = BigDecimal::FromLong(std::clamp((p.childHalves + 1) / 2 - 1, 0, 4));
        in.KVZ = AverageAdditionalRate(year);
    } else {
        in.PKV = p.insured && year <= 2025 ? 2 : 1;
        in.PKPV = BigDecimal::FromLong(p.premiumCents);
        if (p.insured && year == 2026)
            in.PKPVAGZ = BigDecimal::FromLong(std::min((p.premiumCents + 1) / 2, 61322L));
    }
    in.ALV = p.insured ? 0 : 1;
    const BigDecimal severance = BigDecimal::FromLong(p.severanceCents);
    if (year <= 2024) {
        in.VMT = severance;
        in.ENTSCH = severance;
    } else {
        in.SONSTB = severance;
        in.SONSTENT = severance;
    }
    return in;
}

TEST(ChartRunsTest, TheWithholdingIsTheChartRunOnTheSameInputs) {
    for (int year = 2006; year <= 2026; ++year) {
        const ChartInfo& chart = DecemberChart(year);
        std::mt19937 random(static_cast<unsigned>(year));
        int mismatches = 0;
        for (int i = 0; i < 300; ++i) {
            const Person p = RandomPerson(random);
            const ChartWithholding withheld = WithholdingOnSeverance(RequestOf(p, year), AgeOf(p, year),
                                                                     chart, p.wageCents, p.severanceCents);
            ChartOutput direct;
            chart.run(DirectWithholdingInput(chart, p), direct);
            const bool severalYears = year <= 2024;
            const BigDecimal& tax = severalYears ? direct.STV : direct.STS;
            const BigDecimal& surcharge = severalYears ? direct.SOLZV : direct.SOLZS;
            const BigDecimal& church = severalYears ? direct.BKV : direct.BKS;
            const bool same =
                withheld.computed && withheld.oneFifthRule == severalYears &&
                withheld.variant == chart.variant && Cents(withheld.wageTax) == tax.longValue() &&
                Cents(withheld.surcharge) == surcharge.longValue() &&
                std::abs(withheld.churchTax - church.doubleValue() * p.churchRate / 10000.0) < 1e-6;
            if (!same && ++mismatches <= 3) {
                ADD_FAILURE() << year << " case " << i << ": wage " << p.wageCents << " severance "
                              << p.severanceCents << " class " << p.taxClass << " insured " << p.insured
                              << " private " << p.privateHealth << ": withheld " << withheld.wageTax << " / "
                              << withheld.surcharge << " / " << withheld.churchTax << ", chart "
                              << tax.toPlainString() << " / " << surcharge.toPlainString() << " / "
                              << church.toPlainString();
            }
        }
        EXPECT_EQ(mismatches, 0) << year;
    }
    for (int year = 2002; year <= 2005; ++year) {
        EXPECT_FALSE(WithholdingOnSeverance(RequestOf(Person{}, year), ChartAgeFacts{}, 4'000'000, 1'000'000))
            << year;
    }
}

// Until 2024 the employer taxes the severance by the one-fifth rule but never
// above the tax on it in full; from 2025 in full. Not insured, on wages where the
// provision lump sum no longer grows, the chart's own three computations are
// annual runs on the wage, the wage and a fifth, and the wage and the severance.
TEST(ChartRunsTest, TheWithholdingIsCappedAtFullTaxation) {
    for (int year = 2006; year <= 2026; ++year) {
        const ChartInfo& chart = DecemberChart(year);
        const SeveranceInput input = SeverancePerson().Year(year).Insured(false);
        const ChartAgeFacts age{40, false, year - 40};
        auto annualTax = [&](long cents) {
            return Cents(RunChartEstimate(input, age, chart, cents).wageTax);
        };
        int capped = 0;
        int fifths = 0;
        for (long wage = 3'000'000; wage <= 6'000'000; wage += 77'700) {
            for (long severance : {500L, 1'500L, 2'500L, 5'000L, 12'500L, 2'000'000L}) {
                const long alone = annualTax(wage);
                const long full = annualTax(wage + severance) - alone;
                const long fifth = 5 * (annualTax(wage + severance / 5) - alone);
                const long expected = year <= 2024 ? std::min(full, fifth) : full;
                capped += year <= 2024 && full < fifth;
                fifths += year <= 2024 && fifth < full;
                const ChartWithholding withheld = WithholdingOnSeverance(input, age, chart, wage, severance);
                EXPECT_EQ(Cents(withheld.wageTax), expected)
                    << year << ": wage " << wage << " severance " << severance << ": full " << full
                    << ", fifth " << fifth;
            }
        }
        if (year <= 2024) {
            EXPECT_GT(capped, 0) << year << ": no case where full taxation is cheaper";
            EXPECT_GT(fifths, 0) << year << ": no case where the one-fifth rule is cheaper";
        }
    }
}

// ---------------------------------------------------------------------------
// The mapping's codes where they depend on the year or the person.

struct MappingCase {
    const char* what;
    int year;
    std::function<void(SeveranceInput&, ChartAgeFacts&)> change;
    std::vector<std::pair<const char*, const char*>> expected;  // input name, value ("-": the chart has none)
};

TEST(ChartRunsTest, TheMappingTakesTheCodesOfTheYear) {
    auto none = [](SeveranceInput&, ChartAgeFacts&) {};
    auto east = [](SeveranceInput& in, ChartAgeFacts&) { in.insured = true, in.eastPensionCeiling = true; };
    auto notInsured = [](SeveranceInput& in, ChartAgeFacts&) { in.insured = false; };
    auto privateWith = [](double premium) {
        return [premium](SeveranceInput& in, ChartAgeFacts&) {
            in.health = HealthInsurance::Private;
            in.privatePremium = premium;
        };
    };
    auto aged = [](int years, int taxClass, double children) {
        return [=](SeveranceInput& in, ChartAgeFacts& age) {
            age.age = years;
            in.taxClass = taxClass;
            in.children = children;
        };
    };
    const MappingCase cases[] = {
        // The East pension ceiling exists only from 2010 to 2024.
        {"east 2009", 2009, east, {{"KRV", "0"}}},
        {"east 2010", 2010, east, {{"KRV", "1"}}},
        {"east 2024", 2024, east, {{"KRV", "1"}}},
        {"east 2025", 2025, east, {{"KRV", "0"}}},
        {"not insured 2009", 2009, notInsured, {{"KRV", "1"}, {"PKV", "-"}}},
        {"not insured 2010", 2010, notInsured, {{"KRV", "2"}, {"PKV", "1"}, {"PKPV", "0"}}},
        {"not insured 2025", 2025, notInsured, {{"KRV", "1"}, {"PKV", "1"}}},
        {"not insured 2026", 2026, notInsured, {{"KRV", "1"}, {"PKV", "1"}, {"ALV", "1"}, {"PKPVAGZ", "0"}}},
        // The childless surcharge by age, children and class, or as answered.
        {"age 22", 2020, aged(22, 1, 0), {{"PVZ", "0"}}},
        {"age 23", 2020, aged(23, 1, 0), {{"PVZ", "1"}}},
        {"class II", 2020, aged(40, 2, 0), {{"PVZ", "0"}}},
        {"half a child", 2020, aged(40, 1, 0.5), {{"PVZ", "0"}, {"ZKF", "0.5"}}},
        {"answered childless in class II",
         2020,
         [](SeveranceInput& in, ChartAgeFacts&) { in.taxClass = 2, in.childless = true; },
         {{"PVZ", "1"}}},
        {"answered not childless",
         2020,
         [](SeveranceInput& in, ChartAgeFacts&) { in.childless = false; },
         {{"PVZ", "0"}}},
        {"not insured, childless", 2020, notInsured, {{"PVZ", "0"}}},
        // The care-insurance reductions from 2024.
        {"2.5 children 2023", 2023, aged(40, 1, 2.5), {{"PVA", "-"}}},
        {"2.5 children 2024", 2024, aged(40, 1, 2.5), {{"PVA", "2"}, {"ZKF", "2.5"}}},
        {"negative children", 2024, aged(40, 1, -3), {{"PVA", "0"}, {"ZKF", "0.0"}, {"PVZ", "1"}}},
        {"seven under 25",
         2024,
         [](SeveranceInput& in, ChartAgeFacts&) { in.childrenUnder25 = 7; },
         {{"PVA", "4"}}},
        // Private health insurance: with the employer's subsidy as a code until
        // 2025, as an amount in 2026 (half the premium, at most the maximum).
        {"private 2025", 2025, privateWith(800.0), {{"PKV", "2"}, {"PKPV", "80000"}, {"PVZ", "0"}}},
        {"private 2026",
         2026,
         privateWith(800.01),
         {{"PKV", "1"}, {"PKPV", "80001"}, {"PKPVAGZ", "40001"}, {"ALV", "0"}}},
        {"private 2026 dear", 2026, privateWith(1500.0), {{"PKPVAGZ", "61322"}}},
        // The additional rate: the year's average unless given.
        {"rate 2014", 2014, none, {{"KVZ", "-"}}},
        {"rate 2015", 2015, none, {{"KVZ", "0.90"}}},
        {"rate 2018", 2018, none, {{"KVZ", "1.00"}}},
        {"rate 2024", 2024, none, {{"KVZ", "1.70"}}},
        {"rate 2026", 2026, none, {{"KVZ", "2.90"}, {"ALV", "0"}}},
        {"rate given",
         2026,
         [](SeveranceInput& in, ChartAgeFacts&) { in.additionalRate = 1.234; },
         {{"KVZ", "1.23"}}},
        // The age relief: AJAHR is the year after the 64th birthday's year.
        {"age relief",
         2016,
         [](SeveranceInput&, ChartAgeFacts& age) {
             age = {66, true, 1950};
         },
         {{"ALTER1", "1"}, {"AJAHR", "2015"}}},
    };
    for (const MappingCase& c : cases) {
        const ChartInfo& chart = DecemberChart(c.year);
        SeveranceInput input = SeverancePerson().Year(c.year).Insured();
        ChartAgeFacts age{40, false, c.year - 40};
        c.change(input, age);
        const ChartInput in = AnnualChartInput(input, age, chart, 5'000'000);
        for (const auto& [name, value] : c.expected) {
            EXPECT_EQ(FieldText(chart, in, name), value) << c.what << ": " << name;
        }
    }
}

// The estimate run: the church tax is the rate's share of BK, the variant is the
// one that serves December, and a year's chart computes the same as its variant.
TEST(ChartRunsTest, AnEstimateRunTakesTheChurchTaxFromBK) {
    SeveranceInput input = SeverancePerson().Year(2024).ChurchRate(9).Insured();
    const ChartAgeFacts age{45, false, 1979};
    const ChartInfo& chart = DecemberChart(2024);
    EXPECT_EQ(chart.variant, "2024-Dezember");
    const ChartEstimateRun run = RunChartEstimate(input, age, chart, 6'543'210);
    ChartOutput direct;
    chart.run(AnnualChartInput(input, age, chart, 6'543'210), direct);
    EXPECT_TRUE(run.computed);
    EXPECT_EQ(run.variant, "2024-Dezember");
    EXPECT_EQ(Cents(run.wageTax), direct.LSTLZZ.longValue());
    EXPECT_GT(direct.BK.signum(), 0);
    EXPECT_NEAR(run.churchTax, direct.BK.doubleValue() * 0.09 / 100, 1e-9);
    EXPECT_EQ(run.working.LSTJAHR.compareTo(direct.LSTLZZ.divide(BigDecimal::FromLong(100))), 0);
    EXPECT_EQ(run.working.ZRE4.toPlainString(), "65432.10");

    // Fractional cents are cut; amounts beyond the charts' range are held at it.
    EXPECT_EQ(AnnualChartInput(input, age, chart, 123.99).RE4.toPlainString(), "123");
    EXPECT_EQ(AnnualChartInput(input, age, chart, 19.99 * 100).RE4.toPlainString(), "1999");
    input.health = HealthInsurance::Private;
    input.privatePremium = 4.35;
    EXPECT_EQ(AnnualChartInput(input, age, chart, 0).PKPV.toPlainString(), "435");
    input.health = HealthInsurance::Statutory;
    EXPECT_EQ(AnnualChartInput(input, age, chart, -5).RE4.toPlainString(), "0");
    EXPECT_EQ(AnnualChartInput(input, age, chart, 1e300).RE4.toPlainString(), "999999999999");
    EXPECT_EQ(AnnualChartInput(input, age, chart, std::nan("")).RE4.toPlainString(), "0");
}

// The largest request computes in every variant, for the estimate and the withholding.
TEST(ChartRunsTest, TheLargestAmountsComputeOnEveryChart) {
    for (const ChartInfo& chart : charts::Charts()) {
        const SeveranceInput input = SeverancePerson()
                                         .Year(chart.year)
                                         .ChurchRate(8)
                                         .Children(1e9)
                                         .PrivatePremium(1e300)
                                         .Health(HealthInsurance::Private);
        const ChartAgeFacts age{70, true, chart.year - 70};
        EXPECT_TRUE(RunChartEstimate(input, age, chart, 1e300).computed) << chart.variant;
        EXPECT_TRUE(WithholdingOnSeverance(input, age, chart, 1e300, 1e300).computed) << chart.variant;
    }
}

}  // namespace
