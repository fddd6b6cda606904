// lohmira-engine's lines for the ministry's charts: how a line chooses its rules
// and its chart, how the chart's inputs are read, and what is refused.
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "chart_field_rules.h"
#include "chart_request.h"
#include "chart_results.h"
#include "engine_batch.h"
#include "json_line.h"

namespace {

std::string Answer(const std::string& line) { return EngineOutputLine(line, 1); }

int RunStatus(const std::string& input, std::string& output) {
    std::istringstream inStream(input);
    std::ostringstream outStream, diagnostics;
    StreamInput in(inStream);
    StreamOutput out(outStream);
    const int status = RunEngineBatch(in, out, diagnostics);
    output = outStream.str();
    return status;
}

bool IsResultLine(const std::string& answer) { return answer.rfind("{\"BK\": ", 0) == 0; }

struct RefusedLine {
    const char* name;
    const char* line;
    const char* error;
};

// One row per kind of bad line: the message names the field and what is valid.
const RefusedLine kRefusedLines[] = {
    {"FieldOfAnotherYear", R"({"Year": 2023, "LZZ": 1, "STKL": 1, "PVA": 1})",
     "PVA is not an input of the chart 2023-ab-Juli; it is an input in 2024 to 2026"},
    {"FieldGoneInTheYear", R"({"Year": 2025, "LZZ": 1, "STKL": 1, "VMT": 100})",
     "VMT is not an input of the chart 2025; it is an input in 2006 to 2024"},
    {"TariffFieldOnAChart", R"({"Year": 2010, "LZZ": 1, "STKL": 1, "TableStep": 36})",
     "TableStep is not an input of the chart 2010; it belongs to the tariff of 2002 to 2006 (Rules "
     "\"specified\")"},
    {"NonIntegerTaxClass", R"({"Year": 2024, "LZZ": 1, "STKL": 1.5})",
     "STKL must be an integer from 1 to 6 in 2024 (tax class I to VI), got 1.5"},
    // An integer counts as written: the nearest double of these is an integer, they are none.
    {"TaxClassJustBelowOne", R"({"Year": 2024, "LZZ": 1, "STKL": 0.9999999999999999999})",
     "STKL must be an integer from 1 to 6 in 2024 (tax class I to VI), got 0.9999999999999999999"},
    {"YearOfBirthJustBelowAnInteger",
     R"({"Year": 2024, "LZZ": 1, "STKL": 1, "ALTER1": 1, "AJAHR": 2005.9999999999999999})",
     "AJAHR must be an integer from -2147483648 to 2147483647, got 2005.9999999999999999"},
    {"YearJustBelowAChartYear", R"({"Year": 2023.9999999999999999, "LZZ": 1, "STKL": 1})",
     "Year must be an integer from 2002 to 2026, got 2023.9999999999999999"},
    {"MonthJustAboveAnInteger", R"({"Year": 2024, "Month": 6.0000000000000001, "LZZ": 1, "STKL": 1})",
     "Month must be an integer from 1 to 12, got 6.0000000000000001"},
    {"AmountJustBeyondWhatTheChartHolds", R"({"Year": 2007, "LZZ": 1, "STKL": 1, "RE4": 1000000000000})",
     "RE4 must be an amount in whole cents from 0 to 999999999999, got 1000000000000"},
    {"CodeOutsideTheYearsRange", R"({"Year": 2026, "LZZ": 1, "STKL": 1, "PKV": 2})",
     "PKV must be an integer from 0 to 1 in 2026 (0 statutory health insurance, 1 private), got 2"},
    {"MoreDecimalsThanTheFieldHolds", R"({"Year": 2020, "LZZ": 1, "STKL": 1, "KVZ": 1.105})",
     "KVZ must be a rate in percent from 0 to 99.99 with at most 2 decimals, got 1.105"},
    {"CentsWithAFraction", R"({"Year": 2020, "LZZ": 1, "STKL": 1, "RE4": 100.5})",
     "RE4 must be an amount in whole cents from 0 to 999999999999, got 100.5"},
    {"HugeAmount", R"({"Year": 2020, "LZZ": 1, "STKL": 1, "RE4": 1e30})",
     "RE4 must be an amount in whole cents from 0 to 999999999999, got 1e30"},
    {"NegativeAmount", R"({"Year": 2020, "LZZ": 1, "STKL": 1, "SONSTB": -1})",
     "SONSTB must be an amount in whole cents from 0 to 999999999999, got -1"},
    {"FactorWithFourDecimals", R"({"Year": 2020, "LZZ": 1, "STKL": 4, "af": 1, "f": 0.9001})",
     "f must be a number above 0 and at most 1 with at most 3 decimals, got 0.9001"},
    {"FactorGivenTwice", R"({"Year": 2020, "LZZ": 1, "STKL": 4, "af": 1, "AF": 1})",
     "af is given twice (as af/AF or f/F)"},
    {"ChartOfAnotherYear", R"({"Year": 2024, "Chart": "2023", "LZZ": 1, "STKL": 1})",
     "Chart \"2023\" is not a chart of 2024; the charts of 2024 are 2024, 2024-Dezember (2023 is a chart of "
     "2023)"},
    {"UnknownChart", R"({"Year": 2015, "Chart": "2015-Mai", "LZZ": 1, "STKL": 1})",
     "Chart \"2015-Mai\" is not a chart of 2015; the charts of 2015 are 2015-bis-Nov, 2015-Dez"},
    {"MonthThirteen", R"({"Year": 2024, "Month": 13, "LZZ": 1, "STKL": 1})",
     "Month must be an integer from 1 to 12, got 13"},
    {"ChartAndMonthDisagree", R"({"Year": 2011, "Chart": "2011-Dez", "Month": 3, "LZZ": 1, "STKL": 1})",
     "Chart \"2011-Dez\" does not serve month 3 of 2011; that month's chart is 2011-bis-Nov"},
    {"OfficialRulesBefore2006", R"({"Year": 2004, "Rules": "official", "LZZ": 1, "STKL": 1})",
     "Rules \"official\" is not available for 2004: the ministry's charts begin in 2006; for 2002 to 2005 "
     "Rules "
     "must be \"specified\""},
    {"SpecifiedRulesAfter2006", R"({"Year": 2008, "Rules": "specified", "LZZ": 1, "STKL": 1})",
     "Rules \"specified\" is not available for 2008: the tariff of 2002 to 2006 ends in 2006; from 2007 "
     "Rules "
     "must be \"official\""},
    {"ChartWithTheTariff", R"({"Year": 2006, "Chart": "2006", "LZZ": 1, "STKL": 1})",
     "Chart chooses one of the ministry's charts; for 2006 give it with Rules \"official\""},
    {"YearBeyondTheCharts", R"({"Year": 2027, "LZZ": 1, "STKL": 1})",
     "Year must be an integer from 2002 to 2026, got 2027"},
    {"NameWithATrailingNul", R"({"Year": 2024, "LZZ": 1, "STKL": 1, "RE4\u0000": 5})",
     "unknown field \"RE4\\u0000\"; the inputs of the chart 2024-Dezember are "},
    {"MisspelledName", R"({"Year": 2007, "LZZ": 1, "STKL": 1, "re4": 1})",
     "unknown field \"re4\" (did you mean RE4?); the inputs of the chart 2007 are "},
};

class RefusedChartLine : public testing::TestWithParam<RefusedLine> {};

TEST_P(RefusedChartLine, SaysWhatIsWrongAndWhatIsValid) {
    const nlohmann::json answer = nlohmann::json::parse(Answer(GetParam().line));
    EXPECT_EQ(answer.at("line"), 1);
    EXPECT_THAT(answer.at("error").get<std::string>(), testing::StartsWith(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(EngineChartLines, RefusedChartLine, testing::ValuesIn(kRefusedLines),
                         [](const testing::TestParamInfo<RefusedLine>& info) { return info.param.name; });

TEST(EngineChartLines, RefusedLinesLoseNothingComputedAroundThem) {
    const std::string good = R"({"Year": 2019, "LZZ": 2, "STKL": 3, "RE4": 512345, "KVZ": 0.9})";
    std::string output;
    const int status = RunStatus(good + "\n" + kRefusedLines[0].line + "\n" + good + "\n", output);
    const std::string answer = Answer(good);
    ASSERT_TRUE(IsResultLine(answer)) << answer;
    EXPECT_EQ(output, answer + EngineOutputLine(kRefusedLines[0].line, 2) + answer);
    EXPECT_EQ(status, kExitLineErrors);
}

TEST(EngineChartLines, RulesChooseBetweenTheTariffAndTheChartIn2006Only) {
    const std::string tariff = R"({"Year": 2006, "LZZ": 2, "STKL": 1, "RE4": 300000, "R": 1)";
    // The tariff stays the default, with or without Rules written out.
    EXPECT_EQ(Answer(tariff + "}"), Answer(tariff + R"(, "Rules": "specified"})"));
    // The chart differs from it here by the surcharge, which it does not floor to whole euro per year.
    EXPECT_EQ(
        Answer(tariff + R"(, "Rules": "official"})"),
        R"({"BK": 55708, "BKS": 0, "BKV": 0, "LSTLZZ": 55708, "SOLZLZZ": 3063, "SOLZS": 0, "SOLZV": 0, )"
        R"("STS": 0, "STV": 0})"
        "\n");
    // 2003 is computed with the rules of 2002.
    EXPECT_EQ(Answer(R"({"Year": 2003, "LZZ": 2, "STKL": 1, "RE4": 300000})"),
              Answer(R"({"Year": 2002, "LZZ": 2, "STKL": 1, "RE4": 300000})"));
}

TEST(EngineChartLines, ChartAndMonthPickTheVariantInForce) {
    // December 2024 gives back the raised basic allowance: another tax than November's.
    const std::string wage = R"("LZZ": 2, "STKL": 1, "RE4": 400000, "KVZ": 1.7, "PVZ": 1})";
    const std::string december = Answer(R"({"Year": 2024, "Month": 12, )" + wage);
    const std::string november = Answer(R"({"Year": 2024, "Month": 11, )" + wage);
    ASSERT_TRUE(IsResultLine(december)) << december;
    EXPECT_NE(december, november);
    EXPECT_EQ(december, Answer(R"({"Year": 2024, )" + wage));  // the variant serving December is the default
    EXPECT_EQ(december, Answer(R"({"Year": 2024, "Chart": "2024-Dezember", )" + wage));
    EXPECT_EQ(november, Answer(R"({"Year": 2024, "Chart": "2024", "Month": 11, )" + wage));
}

TEST(EngineChartLines, FactorInputsInBothSpellingsInEveryYear) {
    for (const char* year : {"2010", "2013", "2020"}) {
        const std::string start =
            std::string(R"({"Year": )") + year + R"(, "LZZ": 1, "STKL": 4, "RE4": 6000000, )";
        const std::string lower = Answer(start + R"("af": 1, "f": 0.9})");
        ASSERT_TRUE(IsResultLine(lower)) << lower;
        EXPECT_EQ(lower, Answer(start + R"("AF": 1, "F": 0.9})")) << year;
        EXPECT_NE(lower, Answer(start + R"("af": 1, "f": 1})")) << year;
    }
}

TEST(EngineChartLines, DecimalsAreReadAsWritten) {
    JsonLineReader reader;
    std::string error;
    ASSERT_TRUE(reader.Read(R"({"KVZ": 1.3, "ZKF": 1.50, "RE4": 250000})", 0, error)) << error;
    charts::ChartInput input;
    ASSERT_EQ(ChartRequestReader().Read(*charts::FindChart("2021"), reader.Fields(), input), std::nullopt);
    EXPECT_EQ(input.KVZ.unscaled(), 13);
    EXPECT_EQ(input.KVZ.scale(), 1);
    EXPECT_EQ(input.ZKF.unscaled(), 150);
    EXPECT_EQ(input.ZKF.scale(), 2);
    EXPECT_EQ(input.RE4.unscaled(), 250000);
    EXPECT_EQ(input.f, 1.0);  // the chart's default
}

// Every decimal is read as BigDecimal::Parse reads it (scale included) when it
// fits the field's rule, and refused otherwise: on both sides of each limit and
// in every form a JSON number takes (point, trailing zeros, exponent, sign).
TEST(EngineChartLines, DecimalsAreTakenExactlyWhenTheyFitTheirField) {
    const char* const texts[] = {"0",
                                 "7",
                                 "1.3",
                                 "1.30",
                                 "1.305",
                                 "0.05",
                                 "99.9",
                                 "99.99",
                                 "99.990",
                                 "99.991",
                                 "100",
                                 "4",
                                 "4.0",
                                 "4.00",
                                 "5",
                                 "0.001",
                                 "999999999999",
                                 "999999999999.0",
                                 "1000000000000",
                                 "123456789012345678",
                                 "1234567890123456789",
                                 "1e2",
                                 "1.5E1",
                                 "1e-1",
                                 "-0",
                                 "-1",
                                 "0.0000000000000000001"};
    const charts::ChartInfo& chart = *charts::FindChart("2024");
    JsonLineReader reader;
    std::string error;
    for (const char* field : {"KVZ", "ZKF", "PVA", "RE4"}) {
        const DecimalRule rule = DecimalRuleOf(field);
        for (const char* text : texts) {
            const std::string line = std::string("{\"") + field + "\": " + text + "}";
            ASSERT_TRUE(reader.Read(line, 0, error)) << error;
            charts::ChartInput input;
            const std::optional<InputError> refused =
                ChartRequestReader().Read(chart, reader.Fields(), input);
            const std::optional<BigDecimal> parsed = BigDecimal::Parse(text);
            const BigDecimal* set = std::string_view(field) == "KVZ"   ? &input.KVZ
                                    : std::string_view(field) == "ZKF" ? &input.ZKF
                                    : std::string_view(field) == "PVA" ? &input.PVA
                                                                       : &input.RE4;
            if (parsed && FitsDecimalRule(*parsed, rule)) {
                ASSERT_EQ(refused, std::nullopt) << line;
                EXPECT_TRUE(set->unscaled() == parsed->unscaled() && set->scale() == parsed->scale())
                    << line << " read as " << set->toPlainString() << " scale " << set->scale();
            } else {
                ASSERT_NE(refused, std::nullopt) << line;
                EXPECT_EQ(refused->message,
                          std::string(field) + " must be " + std::string(rule.allowed) + ", got " + text);
            }
        }
    }
}

// A result line writes every output as its decimal's plain text, whatever its
// sign, scale and size.
TEST(EngineChartLines, ResultValuesAreWrittenAsTheirPlainText) {
    const BigDecimal::Unscaled beyond64Bits = static_cast<BigDecimal::Unscaled>(1) << 70;
    const BigDecimal values[] = {
        {0, 0},
        {0, 2},
        {5, 3},
        {-5, 3},
        {1250, 2},
        {-1250, 2},
        {123, 0},
        {-123, 0},
        {1, -3},
        {0, -2},
        {static_cast<BigDecimal::Unscaled>(UINT64_MAX), 19},
        {static_cast<BigDecimal::Unscaled>(UINT64_MAX), 0},
        {-static_cast<BigDecimal::Unscaled>(UINT64_MAX), 5},
        {1, 19},
        {-1, 19},
        {10, 20},
        {beyond64Bits, 2},
        {-beyond64Bits, 0},
        {123456789, 4},
        {1, 1},
        // Either side of each number of digits up to the largest 64-bit values.
        {9, 0},
        {10, 0},
        {99, 0},
        {100, 0},
        {999999999999999999, 0},
        {1000000000000000000, 0},
        {static_cast<BigDecimal::Unscaled>(9999999999999999999u), 0},
        {static_cast<BigDecimal::Unscaled>(10000000000000000000u), 2},
    };
    const charts::ChartInfo& chart = *charts::FindChart("2026");
    for (std::size_t first = 0; first < std::size(values); first += chart.outputs.size()) {
        charts::ChartOutput output{};
        std::string expected;
        for (std::size_t i = 0; i < chart.outputs.size(); ++i) {
            const BigDecimal& value = values[(first + i) % std::size(values)];
            output.*chart.outputs[i].member = value;
            expected += (i == 0 ? "{\"" : ", \"") + std::string(chart.outputs[i].name) +
                        "\": " + value.toPlainString();
        }
        std::string line;
        AppendChartResultLine(line, chart, output);
        EXPECT_EQ(line, expected + "}\n");
    }
}

}  // namespace
