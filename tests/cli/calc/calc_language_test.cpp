// lohmira-calc in English: the same figures as in German under English labels,
// headings, notes and steps, with no German text left but the tax terms given
// in parentheses.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "calc_explain.h"
#include "calc_messages.h"
#include "calc_report.h"
#include "calc_tool_runner.h"
#include "severance_calc.h"
#include "severance_person.h"
#include "terminal_text.h"

namespace {

const FixedClock kToday(CalendarDate{2026, 7, 1});

std::string RunIn(Language language, const std::vector<std::string>& args, int& status) {
    const ToolRun run = RunCalcToolOn(kToday, args, "", ',', language);
    status = run.status;
    return run.out + run.err;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Every number of a text in its order: amounts, dates, ages, years, step numbers.
std::vector<std::string> Figures(const std::string& text) {
    static const std::regex kNumber("[0-9]+([.,][0-9]+)*");
    std::vector<std::string> figures;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kNumber); it != std::sregex_iterator();
         ++it) {
        figures.push_back(it->str());
    }
    return figures;
}

// What of `english` is still German: the German texts of the message table (the
// parts between their values) and any umlaut, once the German tax terms the
// English gives in parentheses are taken out. Empty when nothing is.
std::string GermanLeftIn(std::string english) {
    for (const char* term :
         {"(Lohnsteuer)", "(Solidaritätszuschlag)", "(Kirchensteuer)", "(Fünftelregelung)",
          "(Programmablaufplan)", "(Lohnsteuerabzug)", "(Einkommensteuererklärung)", "(sonstiger Bezug)"}) {
        for (std::size_t at; (at = english.find(term)) != std::string::npos;)
            english.erase(at, std::string(term).size());
    }
    for (int i = 0; i < static_cast<int>(CalcMessage::Count); ++i) {
        const std::string german(Text(static_cast<CalcMessage>(i), Language::German));
        static const std::regex kValueMark("\\{[1-9]\\}");
        for (auto it = std::sregex_token_iterator(german.begin(), german.end(), kValueMark, -1);
             it != std::sregex_token_iterator(); ++it) {
            const std::string part = std::regex_replace(it->str(), std::regex("^[ ,:(]+|[ ,:)]+$"), "");
            if (part.size() >= 5 && english.find(part) != std::string::npos) return part;
        }
    }
    for (const char* umlaut : {"ä", "ö", "ü", "ß", "Ä", "Ö", "Ü"}) {
        const std::size_t at = english.find(umlaut);
        if (at != std::string::npos) return english.substr(at > 20 ? at - 20 : 0, 40);
    }
    return "";
}

struct ViewCase {
    const char* name;
    std::vector<std::string> args;
    // Lines [first, last) that form one table: in English, too, they all end in
    // the same column.
    int first = 0;
    int last = 0;
};

void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.name; }

const std::vector<std::string> kPerson{"--wage", "52000",   "--severance", "150000",          "--church",
                                       "9",      "--birth", "1.1.1960",    "--service-years", "20"};

std::vector<std::string> With(std::vector<std::string> args) {
    args.insert(args.begin(), kPerson.begin(), kPerson.end());
    return args;
}

class CalcEnglish : public testing::TestWithParam<ViewCase> {};

TEST_P(CalcEnglish, SameFiguresNoGermanLabels) {
    const ViewCase& c = GetParam();
    int germanStatus = -1;
    int englishStatus = -1;
    const std::string german = RunIn(Language::German, c.args, germanStatus);
    const std::string english = RunIn(Language::English, c.args, englishStatus);
    ASSERT_EQ(germanStatus, 0) << german;
    EXPECT_EQ(englishStatus, 0);
    EXPECT_NE(english, german);
    EXPECT_EQ(Figures(english), Figures(german)) << english;
    const std::vector<std::string> lines = Lines(english);
    EXPECT_EQ(lines.size(), Lines(german).size()) << english;
    EXPECT_EQ(GermanLeftIn(english), "") << english;
    for (int i = c.first; i + 1 < c.last; ++i) {
        ASSERT_LT(static_cast<std::size_t>(i + 1), lines.size());
        EXPECT_EQ(DisplayWidth(lines[i]), DisplayWidth(lines[i + 1])) << lines[i] << '\n' << lines[i + 1];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Views, CalcEnglish,
    testing::Values(ViewCase{"Result2005", With({"--year", "2005"}), 0, 7},
                    ViewCase{"Result2026", With({"--year", "2026"}), 0, 7},
                    ViewCase{"Compare2005", With({"--year", "2005", "--compare"}), 4, 9},
                    ViewCase{"Compare2026", With({"--year", "2026", "--compare"}), 4, 9},
                    ViewCase{"Withholding2026", With({"--year", "2026", "--view", "withholding"}), 0, 9},
                    ViewCase{"Explain2005", With({"--year", "2005", "--explain"})},
                    ViewCase{"ExplainFull2002", With({"--year", "2002", "--explain", "--method", "full"})},
                    ViewCase{"ExplainCompare2026", With({"--year", "2026", "--explain", "--compare"})},
                    // Withheld as a non-recurring payment, fully taxed.
                    ViewCase{"ExplainWithholding2026",
                             {"--year", "2026", "--wage", "4e9", "--severance", "4e9", "--birth", "1.1.1990",
                              "--explain", "--view", "withholding"}},
                    // The one-fifth rule costs more than full taxation, and the
                    // return asks for back-payments.
                    ViewCase{"CompareCosts2006",
                             {"--year", "2006", "--tax-class", "V", "--wage", "19500", "--severance", "1",
                              "--birth", "1.1.1960", "--compare"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A chart that could not compute the inputs says so, in English too.
TEST(CalcEnglishNotes, ChartThatCouldNotCompute) {
    const SeveranceInput in = SeverancePerson()
                                  .Born(1, 1, 1960)
                                  .Today(CalendarDate{2026, 7, 1})
                                  .Year(2026)
                                  .Wage(52000)
                                  .Severance(150000);
    SeveranceResult result = CalcSeverance(in);
    ASSERT_NE(result.chart, nullptr);
    result.computed = false;
    result.wageRun.chart.computed = false;
    const std::string english =
        ResultLines(result, ',', Language::English) + ExplainLines(in, result, ',', Language::English);
    EXPECT_NE(english.find("Note: the flow chart (Programmablaufplan) could not compute these inputs"),
              std::string::npos)
        << english;
    EXPECT_NE(english.find("  The flow chart could not compute these inputs"), std::string::npos) << english;
    EXPECT_EQ(GermanLeftIn(english), "") << english;
}

TEST(CalcMessages, ValuesTakeTheirMarks) {
    EXPECT_EQ(Text(CalcMessage::RulesAndTaxClass, Language::German, {"Tarif 2005", "III"}),
              "Tarif 2005, Steuerklasse III");
    EXPECT_EQ(Text(CalcMessage::RulesAndTaxClass, Language::English, {"tariff 2005"}),
              "tariff 2005, tax class {2}");
    EXPECT_EQ(Text(CalcMessage::Years, Language::English, {"{1}"}), "{1} years");
}

}  // namespace
