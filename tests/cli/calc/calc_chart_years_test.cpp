// lohmira-calc in the chart years: the ministry's test tables through the
// --explain --json path, the employer's withholding against lohmira-engine on
// the same person, the step report of a chart year, the views and the help.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc_help.h"
#include "calc_lines.h"
#include "calc_options.h"
#include "calc_request.h"
#include "calc_tool_runner.h"
#include "chart_runs.h"
#include "engine_batch.h"
#include "ministry_table_file.h"
#include "severance_person.h"

namespace {

const FixedClock kToday(CalendarDate{2026, 12, 17});
const char* const kClassNames[] = {"I", "II", "III", "IV", "V", "VI"};

// Every run of the tool goes through this fixed date instead of the real clock, so "today" and any
// age derived from it stay the same from one test run to the next.
ToolRun RunTool(const std::vector<std::string>& args) { return RunCalcToolOn(kToday, args); }

// Answers lines as lohmira-calc --jsonl does, with --explain and, if asked, --view withholding.
class LineAnswers {
public:
    // m_noDefaults and m_warnings are declared before m_answerer, so they already exist when the
    // answerer is given them here; moving m_answerer above them in the class would hand it
    // unconstructed members. The ',' and true are passed as the --jsonl path passes them, and
    // withholding adds the withholding view.
    explicit LineAnswers(bool withholding)
        : m_answerer(m_noDefaults, kToday, ',', m_warnings, true, withholding) {}

    nlohmann::json Answer(const std::string& line) {
        std::string out;
        EXPECT_TRUE(m_answerer.Answer(line, 1, out)) << line << ": " << out;
        return nlohmann::json::parse(out);
    }

private:
    const CalcGivenValues m_noDefaults;
    std::ostringstream m_warnings;
    CalcLineAnswerer m_answerer;
};

// "12345.67" from cents.
std::string EuroText(long cents) {
    // Splits the cents with integer division and remainder: 1234567 gives "12345.67", 5 gives
    // "0.05". Every caller here passes non-negative cents.
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%ld.%02ld", cents / 100, cents % 100);
    return buffer.data();
}

// ---------------------------------------------------------------------------
// The ministry's test tables: the wage-only run of the calculation, read from
// --explain --json, is the table's annual wage tax; insured against the general
// table, not insured against the special one. Age 40, no church, no children.

std::vector<std::filesystem::path> TableFiles(int year) {
    // Only the .csv files of the year's folder are taken. The sort fixes their order, because
    // directory_iterator gives no order, and failures are then reported the same way on every
    // system.
    std::vector<std::filesystem::path> files;
    const std::filesystem::path folder =
        std::filesystem::path(LOHMIRA_CHART_TABLES_DIR) / std::to_string(year);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".csv") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// rfind with start 0 is a starts-with test on the file name without extension, so "general-nov"
// and "general-dec" count as general tables and every "special…" file does not.
bool IsGeneral(const std::filesystem::path& file) { return file.stem().string().rfind("general", 0) == 0; }

TEST(CalcChartYears, TheWageOnlyRunIsTheMinistrysTable) {
    LineAnswers answers(false);
    for (int year = 2006; year <= 2023; ++year) {
        // Only tables whose variant is the variant of the year's December chart go through
        // lohmira-calc. In 2023 the other variants are run on their own chart directly, and every
        // other table is skipped.
        const charts::ChartInfo* december = SeveranceChart(year);
        ASSERT_NE(december, nullptr) << year;
        int checkedTables = 0;
        for (const std::filesystem::path& file : TableFiles(year)) {
            const std::string variant = VariantOfTable(file);
            const bool general = IsGeneral(file);
            int mismatches = 0;
            for (const MinistryTableRow& row : ReadMinistryTable(file.string())) {
                for (int taxClass = 1; taxClass <= 6; ++taxClass) {
                    // Tables hold whole euros, and the charts answer in cents, so the expected
                    // value is the table value times 100.
                    const long expected = row.taxEuro[taxClass - 1] * 100;
                    long cents = 0;
                    if (variant == december->variant) {
                        // The person is 40 on 31 December (born 1.1.(year−40), today year-12-31),
                        // has no church rate and no children, and is insured only for a general
                        // table, which matches the inputs the table fixes.
                        const nlohmann::json answer = answers.Answer(
                            "{\"year\": " + std::to_string(year) +
                            ", \"wage\": " + std::to_string(row.wageEuro) + ", \"birth\": \"1.1." +
                            std::to_string(year - 40) + "\", \"today\": \"" + std::to_string(year) +
                            "-12-31\", \"tax_class\": \"" + kClassNames[taxClass - 1] +
                            "\", \"social_insurance\": " + (general ? "true" : "false") + "}");
                        // runs[0] is the wage-only run, whose LSTLZZ is in cents as a JSON number.
                        // lround turns it back into whole cents for an exact comparison.
                        const nlohmann::json& wageRun = answer.at("runs").at(0);
                        EXPECT_EQ(wageRun.at("run"), "wage");
                        cents = std::lround(wageRun.at("LSTLZZ").get<double>());
                    } else if (year == 2023) {
                        // The December chart of 2023 (from July) has no table: its two
                        // tables belong to the charts of January and of the first half,
                        // so they are checked with the same person on their own chart.
                        const charts::ChartInfo* chart = charts::FindChart(variant);
                        ASSERT_NE(chart, nullptr) << variant;
                        const SeveranceInput input =
                            SeverancePerson().Year(year).TaxClass(taxClass).Insured(general);
                        // The same 40-year-old person goes straight into the chart with the table
                        // wage in cents. wageTax comes back in euros, so it is scaled back to
                        // cents.
                        cents = std::lround(RunChartEstimate(input, ChartAgeFacts{40, false, year - 40},
                                                             *chart, row.wageEuro * 100.0)
                                                .wageTax *
                                            100);
                    } else {
                        continue;  // a table of a variant before December; the year's December table is
                                   // checked
                    }
                    // Every mismatch is counted, but only the first three of a file are printed,
                    // which keeps one broken table from flooding the output.
                    if (cents != expected && ++mismatches <= 3) {
                        ADD_FAILURE() << file << ": wage " << row.wageEuro << " class " << taxClass << ": "
                                      << cents << " cents, table " << expected;
                    }
                }
            }
            EXPECT_EQ(mismatches, 0) << file;
            // The count rises only for tables that were compared, so a missing or extra December
            // table shows up in the check below.
            if (variant == december->variant || year == 2023) ++checkedTables;
        }
        // A general and a special table of December; 2023 both tables of each half-year chart.
        EXPECT_EQ(checkedTables, year == 2023 ? 4 : 2) << year;
    }
}

// ---------------------------------------------------------------------------
// The withholding view against lohmira-engine's chart run on the same person.
// The engine's line is written here from the charts' own meanings.

struct Person {
    // All amounts are in cents. churchRate is a percentage (0, 8 or 9). childHalves counts child
    // allowances in halves, so 3 means 1.5 children.
    long wageCents;
    long severanceCents;
    int taxClass;
    int churchRate;
    bool insured;
    bool privateHealth;
    long premiumCents;  // monthly
    int childHalves;
    int age;  // on 31 December
    bool east;
};

Person RandomPerson(std::mt19937& random) {
    // The order of the draws below fixes which person a seed yields, and adding or moving one draw
    // changes every later person. uniform_int_distribution is not the same on every standard
    // library, so the persons can differ between library implementations.
    auto pick = [&](long low, long high) { return std::uniform_int_distribution<long>(low, high)(random); };
    Person p{};
    p.wageCents = pick(0, 12'000'000);
    // Half the severances are small (0.01 to 8,000 euros) and half large (up to 300,000 euros).
    // Three in four persons are insured, one in five has private health cover, one in three has
    // children, and one in six is under the east pension ceiling.
    p.severanceCents = pick(0, 1) ? pick(1, 800'000) : pick(800'000, 30'000'000);
    p.taxClass = static_cast<int>(pick(1, 6));
    p.churchRate = std::array{0, 8, 9}[static_cast<std::size_t>(pick(0, 2))];
    p.insured = pick(0, 3) != 0;
    p.privateHealth = pick(0, 4) == 0;
    p.premiumCents = p.privateHealth ? pick(0, 120'000) : 0;
    p.childHalves = pick(0, 2) == 0 ? static_cast<int>(pick(1, 6)) : 0;
    p.age = static_cast<int>(pick(18, 70));
    p.east = pick(0, 5) == 0;
    return p;
}

std::string CalcLine(const Person& p, int year) {
    // The birth is 1 January of year−age and today is 31 December, so p.age is exactly the age at
    // the end of the year. Children are printed from the halves, for example 3 halves become
    // "1.5".
    return "{\"year\": " + std::to_string(year) + ", \"wage\": " + EuroText(p.wageCents) +
           ", \"severance\": " + EuroText(p.severanceCents) + ", \"birth\": \"1.1." +
           std::to_string(year - p.age) + "\", \"today\": \"" + std::to_string(year) +
           "-12-31\", \"tax_class\": \"" + kClassNames[p.taxClass - 1] +
           "\", \"church_rate\": " + std::to_string(p.churchRate) +
           ", \"social_insurance\": " + (p.insured ? "true" : "false") + ", \"health\": \"" +
           (p.privateHealth ? "private" : "statutory") +
           "\", \"private_premium\": " + EuroText(p.premiumCents) +
           ", \"children\": " + std::to_string(p.childHalves / 2) + (p.childHalves % 2 ? ".5" : "") +
           ", \"east_pension_ceiling\": " + (p.east ? "true" : "false") + "}";
}

const char* AverageAdditionalRate(int year) {
    // There is one rate per year from 2015 to 2026, indexed by year−2015, so 2024 gives "1.70".
    // Years before 2015 get "0".
    static const char* const kRates[] = {"0.90", "1.10", "1.10", "1.00", "0.90", "1.10",
                                         "1.30", "1.30", "1.60", "1.70", "2.50", "2.90"};
    return year >= 2015 ? kRates[year - 2015] : "0";
}

bool HasInput(int year, std::string_view name) {
    // This asks whether the December chart of the year declares an input by that name, so that
    // EngineLine gives the engine only inputs that chart knows.
    const charts::ChartInfo* chart = SeveranceChart(year);
    return std::any_of(chart->inputs.begin(), chart->inputs.end(),
                       [&](const charts::ChartInputField& field) { return field.name == name; });
}

// EngineLine describes the same person in the chart's own input names: annual pay (LZZ 1) with RE4
// and JRE4 in cents, and ZKF from the halves.
std::string EngineLine(const Person& p, int year) {
    nlohmann::json line;
    line["Year"] = year;
    if (year == 2006) line["Rules"] = "official";
    line["LZZ"] = 1;
    line["STKL"] = p.taxClass;
    line["R"] = p.churchRate > 0 ? 1 : 0;
    line["ZKF"] = p.childHalves / 2.0;
    line["RE4"] = p.wageCents;
    line["JRE4"] = p.wageCents;
    if (p.age >= 65) {
        // AJAHR is the year after the 65th birthday's year: someone aged 70 in 2020 was born in
        // 1950, so 2020−70+65 gives 2015.
        line["ALTER1"] = 1;
        line["AJAHR"] = year - p.age + 65;
    }
    // KRV follows the meaning of each chart era. Until 2009 it is 0 for insured and 1 for not
    // insured. From 2010 to 2024 it is 2 for not insured, 1 for insured under the east ceiling and
    // 0 otherwise. From 2025 it is again 0 or 1.
    if (year <= 2009)
        line["KRV"] = p.insured ? 0 : 1;
    else if (year <= 2024)
        line["KRV"] = !p.insured ? 2 : p.east ? 1 : 0;
    else
        line["KRV"] = p.insured ? 0 : 1;
    // set writes an input only if the year's chart declares it. Year, LZZ and the like are written
    // unconditionally.
    auto set = [&](const char* name, auto value) {
        if (HasInput(year, name)) line[name] = value;
    };
    // For statutory insurance, PVZ is the childless surcharge from age 23 outside class II. PVA
    // maps the halves to extra children: 0 to 2 halves give 0, 3 or 4 give 1, 5 or 6 give 2, and
    // the result is clamped to 0..4.
    if (p.insured && !p.privateHealth) {
        set("PKV", 0);
        set("PVZ", p.age >= 23 && p.childHalves == 0 && p.taxClass != 2 ? 1 : 0);
        set("PVA", std::clamp((p.childHalves + 1) / 2 - 1, 0, 4));
        if (year >= 2015) line["KVZ"] = nlohmann::json::parse(AverageAdditionalRate(year));
    } else {
        set("PKV", p.insured && year <= 2025 ? 2 : 1);
        set("PKPV", p.premiumCents);
        // The employer's share is half of the premium rounded up, capped at 61322 cents: 120000
        // gives (120001)/2, which is 60000.
        if (p.insured) set("PKPVAGZ", std::min((p.premiumCents + 1) / 2, 61322L));
    }
    set("ALV", p.insured ? 0 : 1);
    // Until 2024 the severance is passed as pay for several years (VMT/ENTSCH) so that the chart
    // applies the one-fifth rule. From 2025 it is a non-recurring payment (SONSTB/SONSTENT), taxed
    // in full.
    if (year <= 2024) {
        line["VMT"] = p.severanceCents;
        set("ENTSCH", p.severanceCents);
    } else {
        line["SONSTB"] = p.severanceCents;
        line["SONSTENT"] = p.severanceCents;
    }
    return line.dump();
}

TEST(CalcChartYears, TheWithholdingIsLohmiraEnginesChartRun) {
    LineAnswers answers(true);
    for (int year = 2006; year <= 2026; ++year) {
        // Seeding with year×7919 gives each year its own fixed set of 300 persons, so a failing
        // case can be repeated from its year and index.
        std::mt19937 random(static_cast<unsigned>(year) * 7919u);
        int mismatches = 0;
        for (int i = 0; i < 300; ++i) {
            const Person p = RandomPerson(random);
            const nlohmann::json calc = answers.Answer(CalcLine(p, year));
            const nlohmann::json& withheld = calc.at("withholding");
            const std::string engineAnswer = EngineOutputLine(EngineLine(p, year));
            const nlohmann::json engine = nlohmann::json::parse(engineAnswer);
            // An engine error stops the whole test, since none of its fields can be compared.
            ASSERT_FALSE(engine.contains("error")) << EngineLine(p, year) << ": " << engineAnswer;
            const bool severalYears = year <= 2024;
            // The engine's results are in cents: STV/SOLZV/BKV while the one-fifth rule applies
            // (until 2024), STS/SOLZS/BKS after. BKV×rate/10000 gives the church tax in euros:
            // 100000 cents at 9 % gives 90.
            const double tax = engine.at(severalYears ? "STV" : "STS").get<double>();
            const double surcharge = engine.at(severalYears ? "SOLZV" : "SOLZS").get<double>();
            const double church =
                engine.at(severalYears ? "BKV" : "BKS").get<double>() * p.churchRate / 10000.0;
            // lohmira-calc gives its taxes in euros, so each is scaled to cents and both sides are
            // rounded before comparing. one_fifth_rule must be true exactly in the years until
            // 2024.
            const bool same = withheld.at("computed") == true &&
                              withheld.at("one_fifth_rule") == severalYears &&
                              withheld.at("chart") == std::string(SeveranceChart(year)->variant) &&
                              std::lround(withheld.at("wage_tax").get<double>() * 100) == std::lround(tax) &&
                              std::lround(withheld.at("solidarity_surcharge").get<double>() * 100) ==
                                  std::lround(surcharge) &&
                              std::abs(withheld.at("church_tax").get<double>() - church) < 1e-6;
            if (!same && ++mismatches <= 3) {
                ADD_FAILURE() << year << " case " << i << ":\n  " << CalcLine(p, year) << "\n  "
                              << withheld.dump() << "\n  " << EngineLine(p, year) << "\n  " << engineAnswer;
            }
            // What the return gives back is the withheld taxes less the assessed ones.
            const double assessed = calc.at("wage_tax").get<double>() +
                                    calc.at("solidarity_surcharge").get<double>() +
                                    calc.at("church_tax").get<double>();
            const double withheldTotal = withheld.at("wage_tax").get<double>() +
                                         withheld.at("solidarity_surcharge").get<double>() +
                                         withheld.at("church_tax").get<double>();
            // Each of the six terms is rounded to the cent, so the difference may drift by up to
            // three half cents, hence 0.015.
            EXPECT_NEAR(withheld.at("refund").get<double>(), withheldTotal - assessed, 0.015)
                << CalcLine(p, year);
        }
        EXPECT_EQ(mismatches, 0) << year;
    }
}

// ---------------------------------------------------------------------------
// The step report of a chart year names the variant and shows the chart's own
// values, the same the JSON carries under their names.

TEST(CalcChartYears, TheStepReportShowsTheChartsValues) {
    // This is a 2024 person with a wage of 60,000 and a severance of 80,000, insured, with church
    // rate 9 and one child.
    const std::vector<std::string> person{"--year",
                                          "2024",
                                          "--wage",
                                          "60000",
                                          "--severance",
                                          "80000",
                                          "--birth",
                                          "1.1.1970",
                                          "--social-insurance",
                                          "yes",
                                          "--church",
                                          "9",
                                          "--children",
                                          "1"};
    std::vector<std::string> args = person;
    args.push_back("--explain");
    const ToolRun text = RunTool(args);
    ASSERT_EQ(text.status, 0) << text.err;
    // 76.000,00 is the wage plus a fifth of the 80,000 severance, shown with "× 5". "Tarif 20"
    // must not appear, because a chart year names a Programmablaufplan instead of a tariff.
    for (const char* part :
         {"Programmablaufplan 2024-Dezember, Steuerklasse I", "Eingaben: LZZ 1, STKL 1, ZKF 1.0, R 1",
          "KRV 0, PKV 0", "PVZ 0, PVA 0, KVZ 1.70",
          "Jahresarbeitslohn nach Freibeträgen (ZRE4)       60.000,00 EUR",
          "Arbeitslohn (RE4)                                76.000,00 EUR", "Tarifliche Steuer (ST)",
          "Bemessungsgrundlage Solidaritätszuschlag (JBMG)", "Vorsorgepauschale (VSP)", "× 5"}) {
        EXPECT_NE(text.out.find(part), std::string::npos) << part << "\n" << text.out;
    }
    EXPECT_EQ(text.out.find("Tarif 20"), std::string::npos);

    // --json is added to the same arguments, so --explain stays on and the JSON carries the runs.
    args.push_back("--json");
    const ToolRun json = RunTool(args);
    ASSERT_EQ(json.status, 0) << json.err;
    const nlohmann::json j = nlohmann::json::parse(json.out);
    EXPECT_EQ(j.at("chart"), "2024-Dezember");
    EXPECT_TRUE(j.at("engine_year").is_null());
    EXPECT_EQ(j.at("computed"), true);
    // The same person is built directly, with the tool's fixed date, so that CalcSeverance sees
    // the same age and year as the tool did.
    const SeveranceInput in = SeverancePerson()
                                  .Year(2024)
                                  .Wage(60000)
                                  .Severance(80000)
                                  .Born(1, 1, 1970)
                                  .Today(kToday.Today())
                                  .Insured()
                                  .ChurchRate(9)
                                  .Children(1);
    const SeveranceResult r = CalcSeverance(in);
    const SeveranceRun* runs[] = {&r.wageRun, &r.severanceRun};
    // Entry 0 of "runs" is the wage run and entry 1 the severance run. The doubles are compared
    // exactly because both sides come from the same chart values.
    for (std::size_t i = 0; i < 2; ++i) {
        const nlohmann::json& run = j.at("runs").at(i);
        const ChartEstimateRun& chart = runs[i]->chart;
        EXPECT_EQ(run.at("variant"), "2024-Dezember");
        EXPECT_EQ(run.at("RE4").get<double>(), chart.input.RE4.doubleValue());
        EXPECT_EQ(run.at("ZVE").get<double>(), chart.working.ZVE.doubleValue());
        EXPECT_EQ(run.at("ST").get<double>(), chart.working.ST.doubleValue());
        EXPECT_EQ(run.at("JBMG").get<double>(), chart.working.JBMG.doubleValue());
        EXPECT_EQ(run.at("LSTLZZ").get<double>(), chart.output.LSTLZZ.doubleValue());
        EXPECT_EQ(run.at("wage_tax").get<double>(), runs[i]->wageTax);
        // 1.7 is the average additional rate of 2024 from the help's table, and ZKF 1.0 comes from
        // --children 1.
        EXPECT_EQ(run.at("input").at("KVZ").get<double>(), 1.7);
        EXPECT_EQ(run.at("input").at("ZKF").get<double>(), 1.0);
    }
    // With a child the surcharge base is below the tax: the chart's own child allowance.
    EXPECT_LT(r.wageRun.chart.working.JBMG.compareTo(r.wageRun.chart.working.ST), 0);
    EXPECT_EQ(j.at("wage_tax").get<double>(), r.wageTax);
}

// The value at the end of the first line that starts, after its blanks, with `label`.
std::string ValueOfLine(const std::string& text, const std::string& label) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The label must begin right after the leading blanks. The second test keeps a line made
        // only of blanks from matching, since there both finds are npos.
        if (line.find_first_not_of(' ') == line.find(label) && line.find(label) != std::string::npos) {
            // The value is whatever follows the last blank of the line. "" is returned when no
            // line matches.
            return line.substr(line.rfind(' ') + 1);
        }
    }
    return "";
}

// ---------------------------------------------------------------------------
// The views: the withholding for a year with a chart, what a year without one
// answers, and the comparison with all three columns.

TEST(CalcChartYears, TheViewsAndAYearWithoutAChart) {
    const std::vector<std::string> person{"--wage",  "50000",    "--severance",        "40000",
                                          "--birth", "1.1.1965", "--social-insurance", "yes"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = person;
        args.insert(args.end(), extra.begin(), extra.end());
        return RunTool(args);
    };

    // 2025: withheld in full, so the return gives back what the one-fifth rule saves.
    const ToolRun view = with({"--year", "2025", "--view", "withholding"});
    ASSERT_EQ(view.status, 0) << view.err;
    for (const char* part :
         {"Einbehaltene Lohnsteuer auf die Abfindung in EUR:", "Ausgezahlte Nettoabfindung in EUR:",
          "Programmablaufplan 2025: sonstiger Bezug, voll besteuert",
          "Steuern nach der Veranlagung (Fünftelregelung) in EUR:",
          "Voraussichtliche Erstattung mit der Einkommensteuererklärung in EUR:"}) {
        EXPECT_NE(view.out.find(part), std::string::npos) << part << "\n" << view.out;
    }
    const ToolRun compare = with({"--year", "2025", "--compare"});
    ASSERT_EQ(compare.status, 0) << compare.err;
    EXPECT_NE(compare.out.find("Fünftelregelung  Volle Besteuerung  Lohnsteuerabzug"), std::string::npos)
        << compare.out;
    EXPECT_NE(compare.out.find("Voraussichtlich mit der Einkommensteuererklärung:"), std::string::npos);
    // The refund of the view is the comparison's for the same method.
    const std::string refund = ValueOfLine(view.out, "Voraussichtliche Erstattung");
    EXPECT_FALSE(refund.empty());
    EXPECT_EQ(ValueOfLine(compare.out, "Erstattung bei Fünftelregelung"), refund) << compare.out;

    // 2004 has no flow chart: the comparison says so and succeeds, the view alone
    // is an error, the JSON says null.
    const ToolRun old = with({"--year", "2004", "--compare"});
    EXPECT_EQ(old.status, 0);
    EXPECT_NE(old.out.find("für 2004 nicht verfügbar"), std::string::npos) << old.out;
    EXPECT_EQ(old.out.find("Lohnsteuerabzug  "), std::string::npos);
    // Asking for the withholding view alone in 2004 fails with status 1 and nothing on standard
    // output.
    const ToolRun refused = with({"--year", "2004", "--view", "withholding"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find("none for 2004"), std::string::npos) << refused.err;
    const ToolRun json = with({"--year", "2004", "--view", "withholding", "--json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_TRUE(nlohmann::json::parse(json.out).at("withholding").is_null());
    // Without --view withholding the JSON has no "withholding" key at all, which is not the same
    // as the null of 2004.
    EXPECT_FALSE(nlohmann::json::parse(with({"--year", "2024", "--json"}).out).contains("withholding"));

    // An unknown view is a usage error with status 2.
    const ToolRun wrong = with({"--view", "payslip"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("--view must be estimate or withholding"), std::string::npos);
}

// The help lists every year, every input with its default, and the average
// additional rates by year.
TEST(CalcChartYears, TheHelpListsEveryYearInputAndDefault) {
    const std::string help = CalcToolHelp();
    for (int year = kFirstSeveranceYear; year <= kLastSeveranceYear; ++year) {
        EXPECT_NE(help.find(std::to_string(year)), std::string::npos) << year;
    }
    for (const CalcOption& option : CalcOptions()) {
        if (option.kind != CalcOptionKind::Value && option.kind != CalcOptionKind::Switch) continue;
        const std::string spelled = SpellOption(std::string(option.name), OptionSpelling::CommandLine);
        // Each value or switch option must start a help line as "\n  --name". Its entry runs to
        // the next option line, or to the end of the help when it is the last one.
        const std::size_t at = help.find("\n  " + spelled);
        ASSERT_NE(at, std::string::npos) << spelled;
        const std::size_t next = help.find("\n  --", at + 1);
        const std::string entry = help.substr(at, next - at);
        // birth is the one option whose help entry is not expected to show a default.
        if (option.name != "birth") {
            EXPECT_NE(entry.find("(default: "), std::string::npos) << entry;
        }
    }
    // The average additional rates are listed by year, with years sharing a rate joined into a
    // span such as 2016-2017.
    EXPECT_NE(help.find("1.1 % 2016-2017"), std::string::npos);
    EXPECT_NE(help.find("2.9 % 2026"), std::string::npos);
    EXPECT_NE(help.find("--view estimate|withholding"), std::string::npos);
}

}  // namespace
