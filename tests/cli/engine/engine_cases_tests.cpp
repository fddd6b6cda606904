#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine_request.h"

// Reference cases for the whole engine: every year, class and pay period, pensions,
// age relief, tax-card amounts, children, classes V/VI at their limits, the 2002
// table steps, other payments and pay for several years' work. Each output was
// computed independently and must come out to the last bit.

namespace {

const char* const kOutputNames[] = {"BK", "BKS", "BKV", "LSTLZZ", "SOLZLZZ", "SOLZS", "SOLZV", "STS", "STV"};

double OutputByName(const COutputParms& out, const std::string& name) {
    if (name == "BK") return out.BK;
    if (name == "BKS") return out.BKS;
    if (name == "BKV") return out.BKV;
    if (name == "LSTLZZ") return out.LSTLZZ;
    if (name == "SOLZLZZ") return out.SOLZLZZ;
    if (name == "SOLZS") return out.SOLZS;
    if (name == "SOLZV") return out.SOLZV;
    if (name == "STS") return out.STS;
    return out.STV;
}

TEST(EngineReferenceCases, EveryOutputMatchesBitForBit) {
    std::ifstream file(LOHMIRA_ENGINE_CASES);
    ASSERT_TRUE(file) << "cannot open " << LOHMIRA_ENGINE_CASES;
    std::string text;
    int lineNumber = 0;
    int checked = 0;
    while (std::getline(file, text)) {
        ++lineNumber;
        if (text.empty()) continue;
        const nlohmann::json line = nlohmann::json::parse(text);
        JsonLineReader reader;
        std::string error;
        ASSERT_TRUE(reader.Read(line.at("in").dump(), 0, error)) << error << " on line " << lineNumber;
        auto request = EngineFromFields(reader.Fields());
        ASSERT_TRUE(std::holds_alternative<CSteuerBerechnung>(request)) << "line " << lineNumber;
        CSteuerBerechnung& engine = std::get<CSteuerBerechnung>(request);
        engine.Berechne();
        for (const char* name : kOutputNames) {
            const double expected = line.at("out").at(name).get<double>();
            EXPECT_EQ(OutputByName(engine.Output, name), expected)
                << name << " on line " << lineNumber << ": " << line.at("in").dump();
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
