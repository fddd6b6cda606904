// lohmira-calc computes what it is given, or says what it took instead: a
// switch's false value turns it off, whole numbers count exactly as written,
// amounts beyond what a flow chart holds are refused, and the additional rate
// is the one the chart takes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc_tool_runner.h"

namespace {

const FixedClock kToday(CalendarDate{2006, 5, 10});

ToolRun RunTool(const std::vector<std::string>& args, const std::string& input = "") {
    return RunCalcToolOn(kToday, args, input);
}

std::vector<std::string> With(std::vector<std::string> args, const std::string& more) {
    if (!more.empty()) args.push_back(more);
    return args;
}

// Each switch and output flag on a command line where it changes the output:
// given alone or with a true value it is on, with a false value it is as if not
// given, and any other value is a wrong command line. The switches count the
// same way as the defaults of --jsonl lines.
TEST(CalcToolSwitches, FalseTurnsOffTrueTurnsOnOtherValuesAreRefused) {
    const std::vector<std::string> severance2006 = {"--year",  "2006",     "--service-years", "20",
                                                    "--birth", "1.1.1950", "--severance",     "30000",
                                                    "--wage",  "40000"};
    const std::vector<std::string> insured2015 = {"--year",  "2015",        "--wage",
                                                  "65000",   "--severance", "50000",
                                                  "--birth", "1.1.1960",    "--social-insurance",
                                                  "yes"};
    const std::string line2006 =
        R"({"year": 2006, "service_years": 20, "birth": "1.1.1950", "severance": 30000, "wage": 40000})"
        "\n";
    const std::string line2015 =
        R"({"year": 2015, "wage": 65000, "severance": 50000, "birth": "1.1.1960", "social_insurance": true})"
        "\n";
    struct Case {
        std::string option;
        std::vector<std::string> args;
        std::string input;  // standard input, for --jsonl
    };
    const Case cases[] = {
        {"--agreed-before-2006", severance2006, ""},
        {"--agreed-before-2006", {"--jsonl"}, line2006},
        {"--east-pension-ceiling", insured2015, ""},
        {"--east-pension-ceiling", {"--jsonl"}, line2015},
        {"--compare", severance2006, ""},
        {"--explain", severance2006, ""},
        {"--json", severance2006, ""},
        {"--jsonl", severance2006, line2015},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option + " " + ::testing::PrintToString(c.args));
        const ToolRun off = RunTool(c.args, c.input);
        const ToolRun on = RunTool(With(c.args, c.option), c.input);
        ASSERT_EQ(off.status, 0) << off.err;
        ASSERT_EQ(on.status, 0) << on.err;
        ASSERT_NE(on.out, off.out);
        for (const char* value : {"=true", "=yes", "=1"}) {
            SCOPED_TRACE(value);
            const ToolRun run = RunTool(With(c.args, c.option + value), c.input);
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.out, on.out);
        }
        for (const char* value : {"=false", "=no", "=0"}) {
            SCOPED_TRACE(value);
            const ToolRun run = RunTool(With(c.args, c.option + value), c.input);
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.out, off.out);
            // The last of the switch's values counts.
            EXPECT_EQ(RunTool(With(With(c.args, c.option), c.option + value), c.input).out, off.out);
        }
        for (const char* value : {"=maybe", "=on", "=2", "=", "=FALSE"}) {
            SCOPED_TRACE(value);
            const ToolRun run = RunTool(With(c.args, c.option + value), c.input);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err.rfind("lohmira-calc: " + c.option + " is on when given alone", 0), 0u)
                << run.err;
        }
    }
    // Outputs turned off exclude nothing.
    EXPECT_EQ(RunTool(With(With(severance2006, "--json"), "--compare=false")).status, 0);
    EXPECT_EQ(RunTool(With(With(severance2006, "--json"), "--compare")).status, 2);
}

// Amounts a flow chart cannot hold would be held at its bound and the tax on
// the severance computed on less than was asked (here 0.00): refused in both
// input forms, with the bound; a tariff year computes them.
TEST(CalcToolAmounts, BeyondWhatTheFlowChartHoldsIsRefused) {
    const std::vector<std::string> huge = {"--wage",   "9999999999", "--severance", "5000000000",
                                           "--method", "full",       "--birth",     "1.1.1950"};
    const std::string bound = "come to more than 9999999999.99 euro, the most the flow chart of 2007 holds";
    const ToolRun option = RunTool(With(With(huge, "--year"), "2007"));
    EXPECT_EQ(option.status, 2);
    EXPECT_EQ(option.out, "");
    EXPECT_EQ(option.err, "lohmira-calc: --wage less --allowances plus --severance " + bound + "\n");

    const ToolRun lines = RunTool({"--jsonl", "--method", "full", "--birth", "1.1.1950"},
                                  R"({"year": 2007, "wage": 9999999999, "severance": 5000000000})"
                                  "\n"
                                  R"({"year": 2007, "wage": "9999999999,99"})"
                                  "\n"
                                  R"({"year": 2026, "wage": 9999999999.99, "severance": 0.01})"
                                  "\n"
                                  R"({"year": 2005, "wage": 9999999999, "severance": 5000000000})"
                                  "\n");
    EXPECT_EQ(lines.status, 1);
    std::istringstream out(lines.out);
    std::vector<nlohmann::json> answers;
    for (std::string line; std::getline(out, line);) answers.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(answers.size(), 4u) << lines.out;
    EXPECT_EQ(answers[0].at("error"), "wage less allowances plus severance " + bound);
    EXPECT_EQ(answers[1].at("wage_tax"), 0);  // the bound itself, and no severance
    EXPECT_NE(answers[2].at("error").get<std::string>().find("the flow chart of 2026"), std::string::npos);
    EXPECT_GT(answers[3].at("wage_tax").get<double>(), 2e9);
}

// A whole number counts only if the number as written is one: a double may
// round 0.9999999999999999999 to 1, the tool does not.
TEST(CalcToolWholeNumbers, CountExactlyAsWritten) {
    struct Case {
        std::string field;  // "field": value in a --jsonl line
        std::string value;
        std::string error;  // empty: accepted
    };
    const Case cases[] = {
        {"tax_class", "0.9999999999999999999", "tax_class must be "},
        {"year", "2005.9999999999999999", "year must be "},
        {"church_rate", "8.000000000000000001", "church_rate must be 0, 8 or 9"},
        {"children", "98.99999999999999999", "children must be "},
        {"children", "1.5000000000000000001", "children must be "},
        {"children_under_25", "2.0000000000000000001", "children_under_25 must be "},
        {"year", "2006.0", ""},
        {"year", "2.006e3", ""},
        {"church_rate", "8e0", ""},
        {"children", "1.50", ""},
        {"children", "15e-1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + ": " + c.value);
        const ToolRun run =
            RunTool({"--jsonl"}, "{\"birth\": \"1.1.1950\", \"" + c.field + "\": " + c.value + "}\n");
        const nlohmann::json answer = nlohmann::json::parse(run.out);
        if (c.error.empty()) {
            EXPECT_EQ(run.status, 0);
            EXPECT_FALSE(answer.contains("error")) << run.out;
        } else {
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(answer.at("error").get<std::string>().rfind(c.error, 0), 0u) << run.out;
        }
    }
    for (const char* part : {"birth_day", "birth_month", "birth_year"}) {
        SCOPED_TRACE(part);
        std::string line = R"({"birth_day": 1, "birth_month": 1, "birth_year": 1950})";
        const std::size_t at = line.find(std::string(part) + "\": ") + std::string(part).size() + 3;
        line.insert(line.find_first_not_of("0123456789", at), ".0000000000000000001");
        const ToolRun run = RunTool({"--jsonl"}, line + "\n");
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.out.find(std::string(part) + " must be a whole number"), std::string::npos) << run.out;
    }
    const ToolRun option = RunTool({"--birth", "1.1.1950", "--children", "98.99999999999999999"});
    EXPECT_EQ(option.status, 2);
    EXPECT_NE(option.err.find("--children must be "), std::string::npos) << option.err;
}

// The flow charts take the additional rate in hundredths of a percent, up to
// 99.99: a rate beyond is refused, one with more decimals is rounded to them
// with a warning, and the output shows the rate the chart was given.
TEST(CalcToolAdditionalRate, TheRateShownIsTheRateUsed) {
    const std::vector<std::string> base = {"--json",   "--year", "2026", "--birth",
                                           "1.1.1960", "--wage", "60000"};
    struct Case {
        std::string rate;
        int status;
        double shown;
        std::string warning;  // empty: none
    };
    const Case cases[] = {
        {"2.5", 0, 2.5, ""},
        {"99.99", 0, 99.99, ""},
        {"100", 2, 0, ""},
        {"0.001", 0, 0,
         "--additional-rate \"0.001\" counts as 0.00: the flow charts take the rate in hundredths"},
        {"1,235", 0, 1.24, "--additional-rate \"1,235\" counts as 1.24"},
        {"99.994", 0, 99.99, "counts as 99.99"},
        {"99.996", 2, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const ToolRun run = RunTool(With(With(base, "--additional-rate"), c.rate));
        EXPECT_EQ(run.status, c.status) << run.err;
        if (c.status != 0) {
            EXPECT_NE(run.err.find("--additional-rate must be a percentage from 0 to 99.99"),
                      std::string::npos)
                << run.err;
            continue;
        }
        const nlohmann::json answer = nlohmann::json::parse(run.out);
        EXPECT_EQ(answer.at("inputs").at("additional_rate"), c.shown);
        if (c.warning.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_NE(run.err.find("lohmira-calc: warning: "), std::string::npos) << run.err;
            EXPECT_NE(run.err.find(c.warning), std::string::npos) << run.err;
        }
    }
}

// A --jsonl line warns as the options do: a number is read as the same text
// would be, so an amount beyond the largest the calculator reads, a rate with
// more decimals than the chart takes and a fraction of a year are told.
TEST(CalcToolJsonLines, WarnAsTheOptionsDo) {
    struct Case {
        std::string option;
        std::string key;
        std::string value;
        std::string warning;
    };
    const Case cases[] = {
        {"--allowances", "allowances", "1e308", "1e308\" is beyond the largest amount"},
        {"--severance", "severance", "-5", "bears no tax"},
        {"--service-years", "service_years", "14.5", "not a whole number of years; it counts as 15"},
        {"--additional-rate", "additional_rate", "0.001", "\"0.001\" counts as 0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const ToolRun option = RunTool({"--year", "2026", "--birth", "1.1.1960", c.option, c.value});
        EXPECT_EQ(option.status, 0);
        EXPECT_NE(option.err.find(c.warning), std::string::npos) << option.err;
        const ToolRun line = RunTool({"--jsonl", "--year", "2026", "--birth", "1.1.1960"},
                                     "{}\n{\"" + c.key + "\": " + c.value + "}\n");
        EXPECT_EQ(line.status, 0);
        EXPECT_EQ(line.err.rfind("lohmira-calc: warning: line 2: " + c.key + " ", 0), 0u) << line.err;
        EXPECT_NE(line.err.find(c.warning), std::string::npos) << line.err;
    }
}

}  // namespace
