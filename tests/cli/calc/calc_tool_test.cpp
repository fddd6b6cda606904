// lohmira-calc through its library: options, output forms, errors and warnings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "amount_text.h"
#include "calc_help.h"
#include "calc_options.h"
#include "calc_report.h"
#include "calc_request.h"
#include "calc_tool_runner.h"
#include "line_loop.h"
#include "rounding.h"
#include "severance_calc.h"
#include "severance_person.h"
#include "terminal_text.h"

namespace {

const FixedClock kToday(CalendarDate{2005, 7, 1});

ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = "", char separator = ',') {
    return RunCalcToolOn(kToday, args, input, separator);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// 2005, class I, not insured, no church, born 1 January 1960, the one-fifth rule.
SeveranceInput BaseInput() {
    return SeverancePerson().Born(1, 1, 1960).Today(CalendarDate{2005, 7, 1}).Year(2005);
}

TEST(CalcTool, ResultLinesUnderTheDialogsLabels) {
    // A severance within the tax-free 7200 euro: nothing to pay, all of it net.
    const ToolRun run =
        RunTool({"--year", "2005", "--wage", "40000", "--severance", "7200", "--birth", "1.1.1960"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "Lebensalter am 01.07.2005:                     45\n"
              "Steuerfreier Teil der Abfindung in EUR:  7.200,00\n"
              "Steuerpflichtige Abfindung in EUR:           0,00\n"
              "Lohnsteuer auf Abfindungsbetrag in EUR:      0,00\n"
              "zzgl. Solidaritätsbeitrag in EUR:            0,00\n"
              "zzgl. Kirchensteuer in EUR:                  0,00\n"
              "Nettoabfindungsbetrag in EUR:            7.200,00\n");
}

TEST(CalcTool, ValuesShownAsTheDialogShowsThem) {
    for (char separator : {',', '.'}) {
        SCOPED_TRACE(separator);
        const ToolRun run = RunTool({"--year", "2005", "--wage", "52000", "--severance", "150000", "--church",
                                     "9", "--birth", "1.1.1960"},
                                    "", separator);
        SeveranceInput in = BaseInput();
        in.wage = 52000;
        in.severance = 150000;
        in.churchRate = 9;
        const SeveranceResult r = CalcSeverance(in);
        ASSERT_GT(r.wageTax, 1000.0);
        const std::vector<std::string> lines = Lines(run.out);
        // Age, tax-free part and taxable severance, then the four results.
        ASSERT_EQ(lines.size(), 7u);
        const double values[] = {r.taxFreePart,         r.taxableSeverance, r.wageTax,
                                 r.solidaritySurcharge, r.churchTax,        r.netSeverance};
        EXPECT_EQ(lines[0].substr(lines[0].size() - 3), " 45") << lines[0];
        for (int i = 1; i < 7; ++i) {
            const std::string shown = ShowAmount(values[i - 1], 2, separator, true);
            EXPECT_EQ(lines[i].substr(lines[i].size() - shown.size()), shown) << lines[i];
            EXPECT_EQ(lines[i][lines[i].size() - shown.size() - 1], ' ') << lines[i];
        }
    }
}

TEST(CalcTool, JsonHoldsTheInputsAsReadAndTheUnroundedResults) {
    const ToolRun run = RunTool({"--json",
                                 "--year",
                                 "2003",
                                 "--wage",
                                 "45.000,50",
                                 "--severance",
                                 "60000,125",
                                 "--service-years",
                                 "14.5",
                                 "--tax-class",
                                 "III",
                                 "--church",
                                 "8%",
                                 "--social-insurance",
                                 "ja",
                                 "--birth",
                                 " 20 . 5 . 1950 ",
                                 "--allowances",
                                 "1500",
                                 "--method",
                                 "full",
                                 "--today",
                                 "2004-02-29"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);
    const nlohmann::json& in = j.at("inputs");
    EXPECT_EQ(in.at("wage"), 45.0);  // the second point ends the number, as in the dialog
    EXPECT_EQ(in.at("allowances"), 1500.0);
    EXPECT_EQ(in.at("severance"), 60000.13);
    EXPECT_EQ(in.at("service_years"), 15);
    EXPECT_EQ(in.at("birth_day"), 20);
    EXPECT_EQ(in.at("birth_month"), 5);
    EXPECT_EQ(in.at("birth_year"), 1950);
    EXPECT_EQ(in.at("today"), "2004-02-29");
    EXPECT_EQ(in.at("year"), 2003);
    EXPECT_EQ(in.at("tax_class"), "III");
    EXPECT_EQ(in.at("church_rate"), 8);
    EXPECT_EQ(in.at("social_insurance"), true);
    EXPECT_EQ(in.at("method"), "full");

    const SeveranceInput expected = SeverancePerson()
                                        .Wage(45)
                                        .Allowances(1500)
                                        .Severance(60000.13)
                                        .ServiceYears(15)
                                        .Born(20, 5, 1950)
                                        .Today(CalendarDate{2004, 2, 29})
                                        .Year(2003)
                                        .TaxClass(3)
                                        .ChurchRate(8)
                                        .Insured()
                                        .FullTaxation();
    const SeveranceResult r = CalcSeverance(expected);
    EXPECT_EQ(j.at("wage_tax"), r.wageTax);
    EXPECT_EQ(j.at("solidarity_surcharge"), r.solidaritySurcharge);
    EXPECT_EQ(j.at("church_tax"), r.churchTax);
    EXPECT_EQ(j.at("net_severance"), r.netSeverance);
    EXPECT_EQ(j.at("formatted").at("wage_tax"), ShowAmount(r.wageTax, 2, ',', true));
    EXPECT_EQ(j.at("formatted").at("net_severance"), ShowAmount(r.netSeverance, 2, ',', true));
}

TEST(CalcTool, DefaultsAreTheDialogsFirstStart) {
    const ToolRun run = RunTool({"--json", "--birth", "1.1.1960"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const nlohmann::json in = nlohmann::json::parse(run.out).at("inputs");
    EXPECT_EQ(in.at("wage"), 0.0);
    EXPECT_EQ(in.at("severance"), 0.0);
    EXPECT_EQ(in.at("allowances"), 0.0);
    EXPECT_EQ(in.at("service_years"), 0);
    EXPECT_EQ(in.at("year"), 2026);
    EXPECT_EQ(in.at("tax_class"), "I");
    EXPECT_EQ(in.at("church_rate"), 0);
    EXPECT_EQ(in.at("social_insurance"), false);
    EXPECT_EQ(in.at("method"), "fifth");
    EXPECT_EQ(in.at("children"), 0.0);
    EXPECT_EQ(in.at("childless"), nullptr);  // by age and tax class
    EXPECT_EQ(in.at("children_under_25"), nullptr);
    EXPECT_EQ(in.at("health"), "statutory");
    EXPECT_EQ(in.at("private_premium"), 0.0);
    EXPECT_EQ(in.at("additional_rate"), nullptr);  // the year's average
    EXPECT_EQ(in.at("east_pension_ceiling"), false);
    EXPECT_EQ(in.at("agreed_before_2006"), false);
    EXPECT_EQ(in.at("today"), "2005-07-01");  // the clock's date
}

struct AliasCase {
    std::string name;
    std::vector<std::string> args;
    std::string key;
    nlohmann::json value;
};

void PrintTo(const AliasCase& c, std::ostream* os) { *os << c.name; }

class CalcToolLists : public ::testing::TestWithParam<AliasCase> {};

TEST_P(CalcToolLists, AcceptsEverySpelling) {
    std::vector<std::string> args{"--json", "--birth", "1.1.1960"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const ToolRun run = RunTool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out).at("inputs").at(GetParam().key), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, CalcToolLists,
    ::testing::Values(
        AliasCase{"Year2002", {"--year", "2002"}, "year", 2002},
        AliasCase{"TaxClassVI", {"--tax-class", "VI"}, "tax_class", "VI"},
        AliasCase{"TaxClassLowerCase", {"--tax-class", "iv"}, "tax_class", "IV"},
        AliasCase{"ChurchNone", {"--church", "none"}, "church_rate", 0},
        AliasCase{"ChurchKeine", {"--church", "keine"}, "church_rate", 0},
        AliasCase{"Church8", {"--church", "8"}, "church_rate", 8},
        AliasCase{"Church9Percent", {"--church", "9%"}, "church_rate", 9},
        AliasCase{"SocialYes", {"--social-insurance", "yes"}, "social_insurance", true},
        AliasCase{"SocialNein", {"--social-insurance", "Nein"}, "social_insurance", false},
        AliasCase{"MethodFull", {"--method", "full"}, "method", "full"},
        AliasCase{"EqualsForm", {"--method=fifth"}, "method", "fifth"},
        AliasCase{"Year2026", {"--year", "2026"}, "year", 2026},
        AliasCase{"HalfChildren", {"--children", "1,5"}, "children", 1.5},
        AliasCase{"ChildlessJa", {"--childless", "ja"}, "childless", true},
        AliasCase{"ChildlessNo", {"--childless", "no"}, "childless", false},
        AliasCase{"ChildrenUnder25", {"--children-under-25", "2"}, "children_under_25", 2},
        AliasCase{"HealthPrivat", {"--health", "privat"}, "health", "private"},
        AliasCase{"PrivatePremium", {"--private-premium", "412.345"}, "private_premium", 412.35},
        AliasCase{"AdditionalRate", {"--additional-rate", "2.9"}, "additional_rate", 2.9},
        AliasCase{"EastPensionCeiling", {"--east-pension-ceiling"}, "east_pension_ceiling", true},
        AliasCase{"AgreedBefore2006", {"--agreed-before-2006"}, "agreed_before_2006", true}),
    [](const auto& info) { return info.param.name; });

struct UsageCase {
    std::string name;
    std::vector<std::string> args;
    std::string message;  // part of what standard error must say
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class CalcToolUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CalcToolUsage, ExitStatus2AndNothingComputed) {
    const ToolRun run = RunTool(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, CalcToolUsage,
    ::testing::Values(
        UsageCase{"NoBirthDate", {"--wage", "1"}, "--birth is needed"},
        UsageCase{"ShortBirthDate", {"--birth", "1..1960"}, "TT.MM.JJJJ"},
        UsageCase{"EmptyBirthDate", {"--birth", ""}, "--birth needs a value"},
        UsageCase{
            "EmptyAllowances", {"--birth", "1.1.1960", "--allowances", ""}, "--allowances needs a value"},
        UsageCase{"YearOutsideTheList",
                  {"--birth", "1.1.1960", "--year", "2027"},
                  "2002, 2003, 2004, 2005, 2006, 2007, "},
        UsageCase{"ChildrenInThirds", {"--birth", "1.1.1960", "--children", "1.3"}, "in halves"},
        UsageCase{"ChildrenNegative", {"--birth", "1.1.1960", "--children", "-1"}, "from 0 to 99"},
        UsageCase{"ChildrenInWords", {"--birth", "1.1.1960", "--children", "zwei"}, "--children"},
        UsageCase{
            "ChildrenUnder25Half", {"--birth", "1.1.1960", "--children-under-25", "1.5"}, "a whole number"},
        UsageCase{"ChildlessMaybe", {"--birth", "1.1.1960", "--childless", "maybe"}, "yes or no"},
        UsageCase{"HealthUnknown", {"--birth", "1.1.1960", "--health", "both"}, "statutory or private"},
        UsageCase{"NegativePremium", {"--birth", "1.1.1960", "--private-premium", "-5"}, "--private-premium"},
        UsageCase{"RateAbove100", {"--birth", "1.1.1960", "--additional-rate", "101"}, "percentage"},
        UsageCase{"SwitchWithValue", {"--birth", "1.1.1960", "--agreed-before-2006", "yes"}, "yes"},
        UsageCase{"TaxClassVII", {"--birth", "1.1.1960", "--tax-class", "VII"}, "I, II, III, IV, V or VI"},
        UsageCase{"TaxClassArabic", {"--birth", "1.1.1960", "--tax-class", "3"}, "I, II, III, IV, V or VI"},
        UsageCase{"Church10", {"--birth", "1.1.1960", "--church", "10"}, "none, 8 or 9 (also keine, 8%, 9%)"},
        UsageCase{"SocialMaybe",
                  {"--birth", "1.1.1960", "--social-insurance", "vielleicht"},
                  "yes or no (also ja, nein)"},
        UsageCase{"MethodHalf", {"--birth", "1.1.1960", "--method", "half"}, "fifth or full"},
        UsageCase{"TodayNotADate", {"--birth", "1.1.1960", "--today", "2006-02-29"}, "YYYY-MM-DD"},
        UsageCase{"TodayGerman", {"--birth", "1.1.1960", "--today", "01.07.2005"}, "YYYY-MM-DD"},
        UsageCase{"UnknownOption", {"--birth", "1.1.1960", "--salary", "1"}, "--salary"},
        UsageCase{"OptionWithoutValue", {"--birth"}, "--birth"},
        UsageCase{"StrayArgument", {"--birth", "1.1.1960", "45000"}, "45000"},
        UsageCase{"CompareWithJson", {"--birth", "1.1.1960", "--compare", "--json"}, "--json"}),
    [](const auto& info) { return info.param.name; });

struct WarningCase {
    std::string name;
    std::vector<std::string> args;
    std::string warning;    // empty: no warning
    std::size_t count = 1;  // warnings in all
};

void PrintTo(const WarningCase& c, std::ostream* os) { *os << c.name; }

class CalcToolWarnings : public ::testing::TestWithParam<WarningCase> {};

TEST_P(CalcToolWarnings, OnlyForTextsThatAreNotWhollyNumbers) {
    std::vector<std::string> args{"--birth", "1.1.1960"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Lines(run.out).size(), 7u);
    if (GetParam().warning.empty()) {
        EXPECT_EQ(run.err, "");
    } else {
        EXPECT_EQ(Lines(run.err).size(), GetParam().count) << run.err;
        EXPECT_NE(run.err.find("warning"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(GetParam().warning), std::string::npos) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CalcToolWarnings,
    ::testing::Values(
        WarningCase{"PlainNumber", {"--wage", "45000"}, ""},
        WarningCase{"DecimalComma", {"--wage", "45000,50"}, ""},
        WarningCase{"BlanksAround", {"--wage", " 45000.5 "}, ""},
        WarningCase{"HalfYear", {"--service-years", "14.5"}, "not a whole number of years; it counts as 15"},
        WarningCase{"NoSuchDate", {"--birth", "31.02.1960"}, "not a day of the calendar"},
        WarningCase{"NegativeSeverance", {"--severance", "-5"}, "bears no tax"},
        WarningCase{"ThousandsPoint",
                    {"--wage", "45.000,00"},
                    "only \"45.000\" counts, so it reads as 45.00. Write it without thousands "
                    "separators: \"45000,00\""},
        WarningCase{"TrailingWord", {"--severance", "12abc"}, "only \"12\" counts"},
        WarningCase{"NoNumber", {"--service-years", "zwanzig"}, "does not begin with a number"},
        WarningCase{"Huge", {"--allowances", "1e400"}, "largest amount"},
        WarningCase{"BirthDayNotANumber", {"--birth", "xx.1.1960"}, "the day \"xx\""},
        WarningCase{"TwoDigitBirthYear",
                    {"--birth", "01.01.60"},
                    "the year \"60\" counts as the year 0060, not 1960 or 2060",
                    2},
        WarningCase{"FortyThousand",
                    {"--wage", "40.000"},
                    "--wage \"40.000\" reads as 40.00: a point is a decimal mark, never a "
                    "thousands separator; if \"40000\" is meant, write it so."},
        WarningCase{"BornBefore1900",
                    {"--birth", "31.12.1899"},
                    "--birth \"31.12.1899\" lies before 1900, so it counts as no age"},
        WarningCase{"BornAfterTheAgeDate",
                    {"--birth", "1.1.2147483647", "--year", "2005"},
                    "lies after 01.07.2005, the day the age is taken on, so it counts as no age"},
        WarningCase{"YearsBeyondInt", {"--service-years", "99999999999"}, "so it counts as 2147483647."},
        WarningCase{
            "YearsBeyondTheLargestAmount", {"--service-years", "-1e20"}, "so it counts as -2147483648."}),
    [](const auto& info) { return info.param.name; });

TEST(CalcTool, CompareShowsWhatTheOneFifthRuleSaves) {
    const std::vector<std::string> common{"--year", "2004",     "--wage", "30000",   "--severance",
                                          "57200",  "--church", "9",      "--birth", "1.1.1960"};
    std::vector<std::string> args = common;
    args.push_back("--compare");
    const ToolRun run = RunTool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // Age, tax-free part and taxable severance once, a blank line, then the
    // methods; 2004 has no flow chart, so no withholding beside them.
    ASSERT_EQ(lines.size(), 11u) << run.out;
    EXPECT_EQ(lines[10],
              "Der Lohnsteuerabzug bei Auszahlung ist für 2004 nicht verfügbar: "
              "Programmablaufpläne gibt es erst ab 2006.");
    EXPECT_EQ(lines[3], "");
    EXPECT_NE(lines[4].find("Fünftelregelung"), std::string::npos);
    EXPECT_NE(lines[4].find("Volle Besteuerung"), std::string::npos);

    std::vector<std::string> fifthArgs = common;
    fifthArgs.insert(fifthArgs.end(), {"--method", "fifth"});
    std::vector<std::string> fullArgs = common;
    fullArgs.insert(fullArgs.end(), {"--method", "full"});
    const std::vector<std::string> fifth = Lines(RunTool(fifthArgs).out);
    const std::vector<std::string> full = Lines(RunTool(fullArgs).out);
    ASSERT_EQ(fifth.size(), 7u);
    ASSERT_EQ(full.size(), 7u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i], fifth[i]);
        EXPECT_EQ(lines[i], full[i]);
    }
    for (int i = 3; i < 7; ++i) {
        // Each row: the label, the one-fifth value, the full-taxation value.
        const std::string fifthValue = fifth[i].substr(fifth[i].rfind(' ') + 1);
        const std::string fullValue = full[i].substr(full[i].rfind(' ') + 1);
        const std::string row = lines[i + 2];
        EXPECT_EQ(row.substr(row.size() - fullValue.size()), fullValue) << row;
        EXPECT_NE(row.find(" " + fifthValue + " "), std::string::npos) << row;
    }

    SeveranceInput in = BaseInput();
    in.year = 2004;
    in.wage = 30000;
    in.severance = 57200;
    in.churchRate = 9;
    const double netFifth = CalcSeverance(in).netSeverance;
    in.fullTaxation = true;
    const double netFull = CalcSeverance(in).netSeverance;
    ASSERT_GT(netFifth, netFull);
    const std::string saving = ShowAmount(RoundN(netFifth, 2) - RoundN(netFull, 2), 2, ',', true);
    EXPECT_EQ(lines[9].rfind("Ersparnis durch die Fünftelregelung in EUR:", 0), 0u) << lines[9];
    EXPECT_EQ(lines[9].substr(lines[9].size() - saving.size()), saving) << lines[9];
}

TEST(CalcTool, CompareShowsWhatTheOneFifthRuleCosts) {
    // Class V in 2006: one euro more wage can lower the tax, so full taxation of a
    // one-euro severance pays back what the one-fifth rule, without the sign, charges.
    const ToolRun run = RunTool({"--year", "2006", "--tax-class", "V", "--wage", "19500", "--severance", "1",
                                 "--birth", "1.1.1960", "--compare"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 15u) << run.out;
    EXPECT_EQ(lines[9].rfind("Mehrbelastung durch die Fünftelregelung in EUR:", 0), 0u) << lines[9];
    EXPECT_EQ(lines[10], "Hinweis: Hier ergibt die volle Besteuerung den niedrigeren Betrag.");
}

TEST(CalcTool, JsonLinesOneObjectPerLineInOrder) {
    const std::string input =
        "{\"year\": 2005, \"wage\": 40000, \"severance\": \"7200\", \"birth\": \"1.1.1960\"}\n"
        "\n"
        "{\"wage\": 1, \"birth\": \"1.1\"}\n"
        "not json\n"
        "[1, 2]\n"
        "{\"birth\": \"1.1.1960\", \"salary\": 1}\n"
        "{\"birth\": \"1.1.1960\", \"social_insurance\": 1}\n"
        "{\"birth\": \"1.1.1960\", \"tax_class\": \"VII\"}\n"
        "{\"birth\": \"1.1.1960\", \"wage\": 45000.5, \"church\": 8, \"today\": \"2006-01-02\"}\n";
    const ToolRun run = RunTool({"--jsonl", "--today", "2005-12-31", "--tax-class", "III"}, input);
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 8u) << run.out;

    const nlohmann::json first = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(first.at("net_severance"), 7200.0);
    EXPECT_EQ(first.at("inputs").at("today"), "2005-12-31");  // from the command line
    EXPECT_EQ(first.at("inputs").at("tax_class"), "III");     // from the command line
    EXPECT_EQ(first.at("formatted").at("net_severance"), "7.200,00");

    struct Expected {
        int line;
        std::string error;
    };
    const Expected errors[] = {{3, "TT.MM.JJJJ"},
                               {4, "not valid JSON"},
                               {5, "must be a JSON object"},
                               {6, "\"salary\""},
                               {7, "social_insurance must be yes or no (also ja, nein), not 1"},
                               {8, "tax_class must be I, II, III, IV, V or VI"}};
    for (std::size_t i = 0; i < std::size(errors); ++i) {
        SCOPED_TRACE(lines[i + 1]);
        const nlohmann::json j = nlohmann::json::parse(lines[i + 1]);
        EXPECT_EQ(j.size(), 2u);
        EXPECT_EQ(j.at("line"), errors[i].line);
        EXPECT_NE(j.at("error").get<std::string>().find(errors[i].error), std::string::npos);
    }

    const nlohmann::json last = nlohmann::json::parse(lines[7]);
    EXPECT_EQ(last.at("inputs").at("wage"), 45000.5);
    EXPECT_EQ(last.at("inputs").at("church_rate"), 8);
    EXPECT_EQ(last.at("inputs").at("today"), "2006-01-02");
}

TEST(CalcTool, JsonLinesWarnWithTheLineNumber) {
    const ToolRun run = RunTool({"--jsonl"},
                                "{\"birth\": \"1.1.1960\"}\n{\"birth\": \"1.1.1960\", "
                                "\"wage\": \"1.000,00\"}\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Lines(run.out).size(), 2u);
    EXPECT_NE(run.err.find("line 2: wage \"1.000,00\""), std::string::npos) << run.err;
}

// The "inputs" of every output line, sent back as a request line, give the same
// line: numbers and booleans are read where the output writes them.
TEST(CalcTool, JsonLinesInputsReadBackGiveTheSameLine) {
    const std::string requests =
        "{\"year\": 2005, \"wage\": \"40000,50\", \"severance\": \"30000.125\", "
        "\"service_years\": \"20\", \"birth\": \"1.6.1952\", \"social_insurance\": \"ja\"}\n"
        "{\"year\": \"2003\", \"wage\": 52000, \"severance\": 150000, \"service_years\": 22, "
        "\"birth\": \"20.05.1945\", \"tax_class\": \"iii\", \"church\": \"9%\", \"method\": \"full\"}\n"
        "{\"year\": 2006, \"wage\": \"45.000,00\", \"severance\": 60000, \"birth\": \"01.01.60\", "
        "\"agreed_before_2006\": true, \"allowances\": -1500}\n"
        "{\"year\": 2026, \"wage\": 60000, \"severance\": 90000, \"birth_day\": 2, "
        "\"birth_month\": 3, \"birth_year\": 1970, \"children\": 1.5, \"childless\": false, "
        "\"children_under_25\": 1, \"health\": \"privat\", \"private_premium\": 512.5, "
        "\"additional_rate\": 2.5, \"east_pension_ceiling\": true, \"church_rate\": 8}\n"
        "{\"year\": 2004, \"severance\": 1e20, \"service_years\": 1e20, \"birth\": \"1.1.3000\", "
        "\"social_insurance\": false, \"today\": \"2004-02-29\"}\n";
    for (bool explain : {false, true}) {
        SCOPED_TRACE(explain ? "with --explain" : "without --explain");
        std::vector<std::string> args{"--jsonl", "--tax-class", "V"};
        if (explain) args.push_back("--explain");
        const ToolRun first = RunTool(args, requests);
        ASSERT_EQ(first.status, 0) << first.out << first.err;
        std::string again;
        for (const std::string& line : Lines(first.out)) {
            again += nlohmann::json::parse(line).at("inputs").dump() + "\n";
        }
        // Without the command line's options: the inputs hold every value.
        std::vector<std::string> plain{"--jsonl"};
        if (explain) plain.push_back("--explain");
        const ToolRun second = RunTool(plain, again);
        ASSERT_EQ(second.status, 0) << second.out;
        EXPECT_EQ(second.out, first.out);
        EXPECT_EQ(Lines(second.out).size(), 5u);
    }
}

// A line's key replaces the command line's value for the same input, whichever
// key either gives it in; one line must give an input one way.
TEST(CalcTool, JsonLinesKeysOfTheSameInput) {
    const std::string input =
        "{\"birth_day\": 1, \"birth_month\": 1, \"birth_year\": 1970, \"church_rate\": 0}\n"
        "{\"church\": \"8\", \"church_rate\": 8, \"birth\": \"1.1.1960\"}\n"
        "{\"birth\": \"1.1.1960\", \"birth_year\": 1960}\n"
        "{\"birth_day\": 1, \"birth_year\": 1960}\n"
        "{\"birth_day\": 1.5, \"birth_month\": 1, \"birth_year\": 1960}\n"
        "{\"birth\": \"1.1.1960\", \"church_rate\": 7}\n"
        "{\"birth\": \"1.1.1960\", \"agreed_before_2006\": \"yes\"}\n";
    const ToolRun run = RunTool({"--jsonl", "--birth", "5.5.1955", "--church", "9"}, input);
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 7u) << run.out;
    const nlohmann::json first = nlohmann::json::parse(lines[0]).at("inputs");
    EXPECT_EQ(first.at("birth_year"), 1970);
    EXPECT_EQ(first.at("church_rate"), 0);
    const char* const errors[] = {
        "\"church\" and \"church_rate\" give the same input",
        "\"birth\" and \"birth_year\" give the same input",
        "birth_day, birth_month and birth_year are needed together",
        "birth_day must be a whole number, not 1.5",
        "church_rate must be 0, 8 or 9, not 7",
        "agreed_before_2006 must be true or false, not \"yes\"",
    };
    for (std::size_t i = 0; i < std::size(errors); ++i) {
        SCOPED_TRACE(lines[i + 1]);
        EXPECT_NE(nlohmann::json::parse(lines[i + 1]).at("error").get<std::string>().find(errors[i]),
                  std::string::npos);
    }
}

TEST(CalcTool, HelpNamesEveryOptionWithin80Columns) {
    const ToolRun run = RunTool({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const CalcOption& option : CalcOptions()) {
        if (option.kind == CalcOptionKind::JsonKey) continue;
        const std::string spelled = SpellOption(std::string(option.name), OptionSpelling::CommandLine);
        EXPECT_NE(run.out.find(spelled + " "), std::string::npos) << spelled;
        const std::string_view defaultText = DefaultText(option.name);
        if (!defaultText.empty()) {
            EXPECT_NE(run.out.find("(default: " + std::string(defaultText) + ")"), std::string::npos)
                << spelled;
        }
    }
    for (const std::string& line : Lines(run.out)) EXPECT_LE(DisplayWidth(line), 80u) << line;
    // Both tools read lines up to the same length unless told otherwise.
    EXPECT_EQ(DefaultText("max_line_bytes"), std::to_string(kDefaultMaxLineBytes));
}

// The help names the keys of "inputs" as the JSON output writes them, in its order.
TEST(CalcTool, HelpNamesTheInputKeysOfTheJsonOutput) {
    const ToolRun run = RunTool({"--json", "--birth", "1.1.1960"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(run.out);
    std::string keys;
    for (const auto& [key, value] : json.at("inputs").items()) {
        keys += (keys.empty() ? "" : ", ") + key;
    }
    std::string help = RunTool({"--help"}).out;
    std::replace(help.begin(), help.end(), '\n', ' ');
    EXPECT_NE(help.find("under \"inputs\" (" + keys + "; null where"), std::string::npos) << keys;
}

TEST(CalcTool, HelpExampleGivesWhatTheHelpShows) {
    const std::vector<std::string> args(HelpExampleArgs().begin(), HelpExampleArgs().end());
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::string expected;
    for (std::string_view line : HelpExampleOutput()) expected += std::string(line) + "\n";
    EXPECT_EQ(run.out, expected);
    const std::string help = RunTool({"--help"}).out;
    for (std::string_view line : HelpExampleOutput()) {
        EXPECT_NE(help.find("  " + std::string(line) + "\n"), std::string::npos) << line;
    }
}

// A past year is computed with the age of that year, whenever it is computed.
TEST(CalcTool, PastYearGivesWhatItGaveInItsYear) {
    std::vector<std::string> args(HelpExampleArgs().begin(), HelpExampleArgs().end());
    const std::vector<std::string> inTheYear = Lines(RunTool(args).out);
    args.insert(args.end(), {"--today", "2026-12-16"});  // the last --today counts
    const std::vector<std::string> later = Lines(RunTool(args).out);
    ASSERT_EQ(inTheYear.size(), 7u);
    ASSERT_EQ(later.size(), 7u);
    EXPECT_EQ(later[0].rfind("Lebensalter am 31.12.2005:", 0), 0u) << later[0];
    EXPECT_EQ(later[0].substr(later[0].size() - 3), " 53");
    for (std::size_t i = 1; i < 7; ++i) EXPECT_EQ(later[i], inTheYear[i]);
}

// The runs in the JSON object are the calculation's own engine records.
TEST(CalcTool, ExplainJsonCarriesTheEngineRuns) {
    std::vector<std::string> args(HelpExampleArgs().begin(), HelpExampleArgs().end());
    args.insert(args.end(), {"--json", "--explain", "--church", "9"});
    const ToolRun run = RunTool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json j = nlohmann::json::parse(run.out);

    const SeveranceInput in = SeverancePerson()
                                  .Wage(40000)
                                  .Severance(30000)
                                  .ServiceYears(20)
                                  .Born(1, 6, 1952)
                                  .Today(CalendarDate{2005, 6, 30})
                                  .Year(2005)
                                  .ChurchRate(9)
                                  .Insured();
    const SeveranceResult r = CalcSeverance(in);
    EXPECT_EQ(j.at("age"), 53);
    EXPECT_EQ(j.at("age_date"), "2005-06-30");
    EXPECT_EQ(j.at("tax_free_part"), 9000.0);
    EXPECT_EQ(j.at("taxable_severance"), 21000.0);
    const nlohmann::json& runs = j.at("runs");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].at("run"), "wage");
    EXPECT_EQ(runs[1].at("run"), "fifth");
    const SeveranceRun* expected[] = {&r.wageRun, &r.severanceRun};
    for (std::size_t i = 0; i < 2; ++i) {
        const CSteuerBerechnung& e = expected[i]->engine;
        EXPECT_EQ(runs[i].at("RE4"), e.Input.RE4);
        EXPECT_EQ(runs[i].at("ZVE"), e.ZVE);
        EXPECT_EQ(runs[i].at("VSP"), e.VSP);
        EXPECT_EQ(runs[i].at("LSTLZZ"), e.Output.LSTLZZ);
        EXPECT_EQ(runs[i].at("SOLZLZZ"), e.Output.SOLZLZZ);
        EXPECT_EQ(runs[i].at("BK"), e.Output.BK);
        EXPECT_EQ(runs[i].at("church_tax"), expected[i]->churchTax);
        EXPECT_FALSE(runs[i].contains("ZRE4Step"));  // a table step only in 2002
    }
    EXPECT_EQ(runs[1].at("RE4"), 4'000'000.0 + 21000 * 0.2 * 100);
}

TEST(CalcTool, ExplainShowsEachStepInGerman) {
    std::vector<std::string> args(HelpExampleArgs().begin(), HelpExampleArgs().end());
    args.push_back("--explain");
    const ToolRun run = RunTool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* step :
         {"1. Steuerfreier Teil", "2. Lohnsteuer auf den Jahresarbeitslohn allein",
          "3. Lohnsteuer auf den Jahresarbeitslohn und ein Fünftel", "mal 5",
          "zu versteuerndes Einkommen (ZVE)", "Vorsorgepauschale (VSP)", "Arbeitslohn (RE4)",
          "davon ein Fünftel", "4.200,00 EUR", "Lebensalter am 30.06.2005"}) {
        EXPECT_NE(run.out.find(step), std::string::npos) << step;
    }
    // The difference line shows both runs' wage tax; the explanation ends with the results.
    const std::string plain =
        RunTool(std::vector<std::string>(HelpExampleArgs().begin(), HelpExampleArgs().end())).out;
    EXPECT_EQ(run.out.substr(run.out.size() - plain.size()), plain);
    EXPECT_NE(run.out.find("× 5"), std::string::npos);

    args.push_back("--compare");
    const ToolRun both = RunTool(args);
    EXPECT_NE(both.out.find("Fünftelregelung\n"), std::string::npos);
    EXPECT_NE(both.out.find("Volle Besteuerung\n"), std::string::npos);
    EXPECT_NE(both.out.find("die ganze steuerpflichtige Abfindung"), std::string::npos);
}

}  // namespace
