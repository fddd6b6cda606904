// The text of lohmira-engine's output lines.
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine_results.h"

namespace {

// Wraps AppendJsonNumber in a fresh string, so each case compares the complete text that one value
// produces, with nothing before it.
std::string Number(double value) {
    std::string text;
    AppendJsonNumber(text, value);
    return text;
}

// Compares raw bytes instead of using ==, because -0.0 == 0.0 holds and the
// NegativeZeroKeepsItsSign case must also prove that the sign bit survives.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct NumberCase {
    const char* name;
    double value;
    const char* text;
};

// Whole cents stay plain integers; other values take the fewest digits that still
// identify the double; the form a JSON reader accepts throughout.
const NumberCase kNumbers[] = {
    {"WholeCents", 46733.0, "46733"},
    {"Zero", 0.0, "0"},
    {"NegativeZeroKeepsItsSign", -0.0, "-0"},
    {"HalfCent", 123.5, "123.5"},
    {"ShortestNotSeventeenDigits", 0.1, "0.1"},
    {"SumThatIsNotPointThree", 0.1 + 0.2, "0.30000000000000004"},
    {"LargeInExponentForm", 1e20, "1e+20"},
    {"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), "5e-324"},
    {"Largest", DBL_MAX, "1.7976931348623157e+308"},
    {"NegativeFraction", -0.015625, "-0.015625"},
};

TEST(EngineResults, NumbersAreShortestAndReadBackAsTheSameDouble) {
    for (const NumberCase& c : kNumbers) {
        SCOPED_TRACE(c.name);
        const std::string text = Number(c.value);
        EXPECT_EQ(text, c.text);
        // Reading the text back with strtod must give the identical double; for example,
        // "0.30000000000000004" must give 0.1 + 0.2, not 0.3.
        EXPECT_TRUE(SameBits(std::strtod(text.c_str(), nullptr), c.value)) << text;
        // The text must also pass as a whole JSON document, which confirms that forms such as
        // "1e+20" and "-0" are JSON numbers.
        EXPECT_TRUE(nlohmann::json::accept(text)) << text;
    }
}

TEST(EngineResults, NonFiniteNumbersAreNull) {
    // NaN and both infinities have no JSON number form, so each one is written as null.
    EXPECT_EQ(Number(std::numeric_limits<double>::quiet_NaN()), "null");
    EXPECT_EQ(Number(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(Number(-std::numeric_limits<double>::infinity()), "null");
}

TEST(EngineResults, ResultLineHasTheNineOutputsInFixedOrder) {
    COutputParms results;
    results.BK = 1;
    results.BKS = 2;
    results.BKV = 3;
    results.LSTLZZ = 4.5;
    results.SOLZLZZ = 5;
    results.SOLZS = 6;
    results.SOLZV = 7;
    results.STS = 8;
    // An infinite STV shows that a non-finite field becomes null inside the line, while the others
    // follow Number's rules, so 4.5 stays "4.5".
    results.STV = std::numeric_limits<double>::infinity();
    // The line already holds text, to show that AppendResultLine appends after existing content
    // and ends its own line with "\n".
    std::string line = "previous line\n";
    AppendResultLine(line, results);
    EXPECT_EQ(
        line,
        "previous line\n"
        R"({"BK": 1, "BKS": 2, "BKV": 3, "LSTLZZ": 4.5, "SOLZLZZ": 5, "SOLZS": 6, "SOLZV": 7, "STS": 8, )"
        R"("STV": null})"
        "\n");
}

}  // namespace
