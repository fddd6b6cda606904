// Reading one input line of lohmira-engine into an engine record.
#include <functional>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "engine_request.h"

namespace {

std::variant<CSteuerBerechnung, InputError> FromLine(const std::string& line) {
    JsonLineReader reader;
    std::string error;
    if (!reader.Read(line, 0, error)) return InputError{"unreadable: " + error};
    return EngineFromFields(reader.Fields());
}

// The engine record for a line, failing the test with the error message when the line is refused.
CSteuerBerechnung Accepted(const std::string& line) {
    auto request = FromLine(line);
    if (const auto* error = std::get_if<InputError>(&request)) {
        ADD_FAILURE() << "refused: " << error->message;
        return {};
    }
    return std::get<CSteuerBerechnung>(request);
}

std::string Refusal(const std::string& line) {
    auto request = FromLine(line);
    if (const auto* error = std::get_if<InputError>(&request)) return error->message;
    return "(accepted)";
}

// Every field set to a value of its own, so a field wired to the wrong member shows.
TEST(EngineRequest, EveryFieldLandsInItsOwnMember) {
    const CSteuerBerechnung engine = Accepted(R"({
        "Year": 2005, "TableStep": 12, "LZZ": 3, "STKL": 5, "R": 7, "VJAHR": 2001, "AJAHR": 2003,
        "KRV": true, "ALTER1": 1,
        "RE4": 101, "VBEZ": 102, "WFUNDF": 103, "HINZUR": 104, "SONSTB": 105, "JFREIB": 106,
        "JHINZU": 107, "JRE4": 108, "JVBEZ": 109, "VBS": 110, "VMT": 111, "VBEZM": 112,
        "VBEZS": 113, "ZMVB": 114, "VKAPA": 115, "STERBE": 116, "ZKF": 1.5})");
    EXPECT_EQ(engine.Year, 2005);
    EXPECT_EQ(engine.TableStep, 12);
    const CInputParms& in = engine.Input;
    EXPECT_EQ(in.LZZ, 3);
    EXPECT_EQ(in.STKL, 5);
    EXPECT_EQ(in.R, 7);
    EXPECT_EQ(in.VJAHR, 2001);
    EXPECT_EQ(in.AJAHR, 2003);
    EXPECT_TRUE(in.KRV);
    EXPECT_TRUE(in.ALTER1);
    EXPECT_EQ(in.RE4, 101);
    EXPECT_EQ(in.VBEZ, 102);
    EXPECT_EQ(in.WFUNDF, 103);
    EXPECT_EQ(in.HINZUR, 104);
    EXPECT_EQ(in.SONSTB, 105);
    EXPECT_EQ(in.JFREIB, 106);
    EXPECT_EQ(in.JHINZU, 107);
    EXPECT_EQ(in.JRE4, 108);
    EXPECT_EQ(in.JVBEZ, 109);
    EXPECT_EQ(in.VBS, 110);
    EXPECT_EQ(in.VMT, 111);
    EXPECT_EQ(in.VBEZM, 112);
    EXPECT_EQ(in.VBEZS, 113);
    EXPECT_EQ(in.ZMVB, 114);
    EXPECT_EQ(in.VKAPA, 115);
    EXPECT_EQ(in.STERBE, 116);
    EXPECT_EQ(in.ZKF, 1.5);
    // Nothing of the outputs is touched before the calculation.
    EXPECT_EQ(engine.Output.LSTLZZ, 0.0);
}

TEST(EngineRequest, LeftOutFieldsAreZeroAndTableStepIs36) {
    const CSteuerBerechnung engine = Accepted(R"({"Year": 2002, "LZZ": 1, "STKL": 1})");
    EXPECT_EQ(engine.TableStep, 36);
    const CInputParms& in = engine.Input;
    EXPECT_FALSE(in.KRV);
    EXPECT_FALSE(in.ALTER1);
    EXPECT_EQ(in.R, 0);
    EXPECT_EQ(in.RE4, 0.0);
    EXPECT_EQ(in.ZKF, 0.0);
    EXPECT_EQ(in.VMT, 0.0);
    EXPECT_EQ(in.VJAHR, 0);
}

struct AcceptedForm {
    const char* name;
    const char* fields;  // added to a line that has Year, LZZ and STKL
    std::function<void(const CSteuerBerechnung&)> check;
};

// The forms of JSON values each kind of field takes besides the plain one.
const AcceptedForm kAcceptedForms[] = {
    {"IntegerWithZeroFraction", R"("TableStep": 36.0, "R": 2e0)",
     [](const CSteuerBerechnung& e) {
         EXPECT_EQ(e.TableStep, 36);
         EXPECT_EQ(e.Input.R, 2);
     }},
    {"IntegerAtTheLimitsOfInt", R"("VJAHR": 2147483647, "AJAHR": -2147483648, "R": -1)",
     [](const CSteuerBerechnung& e) {
         EXPECT_EQ(e.Input.VJAHR, 2147483647);
         EXPECT_EQ(e.Input.AJAHR, -2147483647 - 1);
         EXPECT_EQ(e.Input.R, -1);
     }},
    {"FlagsAsNumbers", R"("KRV": 1, "ALTER1": 0.0)",
     [](const CSteuerBerechnung& e) {
         EXPECT_TRUE(e.Input.KRV);
         EXPECT_FALSE(e.Input.ALTER1);
     }},
    {"FlagFalse", R"("KRV": false)", [](const CSteuerBerechnung& e) { EXPECT_FALSE(e.Input.KRV); }},
    {"AmountsNegativeFractionalAndHuge", R"("RE4": -12.25, "JRE4": 18446744073709551615, "VMT": 1e300)",
     [](const CSteuerBerechnung& e) {
         EXPECT_EQ(e.Input.RE4, -12.25);
         EXPECT_EQ(e.Input.JRE4, 18446744073709551615.0);
         EXPECT_EQ(e.Input.VMT, 1e300);
     }},
};

TEST(EngineRequest, AcceptsEveryFormOfEachKind) {
    for (const AcceptedForm& form : kAcceptedForms) {
        SCOPED_TRACE(form.name);
        form.check(Accepted(std::string(R"({"Year": 2006, "LZZ": 2, "STKL": 1, )") + form.fields + "}"));
    }
}

struct RefusedLine {
    const char* name;
    const char* line;
    const char* message;
};

class EngineRequestRefuses : public testing::TestWithParam<RefusedLine> {};

TEST_P(EngineRequestRefuses, WithAMessageThatNamesFieldAndAllowedValues) {
    EXPECT_EQ(Refusal(GetParam().line), GetParam().message) << GetParam().line;
}

const RefusedLine kRefusedLines[] = {
    {"Year2003", R"({"Year": 2003, "LZZ": 1, "STKL": 1})",
     "Year must be one of 2002, 2004, 2005, 2006 (for 2003 use 2002), got 2003"},
    {"YearAsString", R"({"Year": "2006", "LZZ": 1, "STKL": 1})",
     R"(Year must be one of 2002, 2004, 2005, 2006 (for 2003 use 2002), got "2006")"},
    {"YearMissing", R"({"LZZ": 1, "STKL": 1})",
     "Year is missing; it must be one of 2002, 2004, 2005, 2006 (for 2003 use 2002)"},
    {"LzzZero", R"({"Year": 2006, "LZZ": 0, "STKL": 1})", "LZZ must be an integer from 1 to 4, got 0"},
    {"LzzFive", R"({"Year": 2006, "LZZ": 5, "STKL": 1})", "LZZ must be an integer from 1 to 4, got 5"},
    {"LzzWithFraction", R"({"Year": 2006, "LZZ": 2.5, "STKL": 1})",
     "LZZ must be an integer from 1 to 4, got 2.5"},
    {"LzzMissing", R"({"Year": 2006, "STKL": 1})", "LZZ is missing; it must be an integer from 1 to 4"},
    {"StklZero", R"({"Year": 2006, "LZZ": 1, "STKL": 0})", "STKL must be an integer from 1 to 6, got 0"},
    {"StklSeven", R"({"Year": 2006, "LZZ": 1, "STKL": 7})", "STKL must be an integer from 1 to 6, got 7"},
    {"StklMissing", R"({"Year": 2006, "LZZ": 1})", "STKL is missing; it must be an integer from 1 to 6"},
    {"TableStepZero", R"({"Year": 2002, "LZZ": 1, "STKL": 1, "TableStep": 0})",
     "TableStep must be a positive integer, got 0"},
    {"TableStepNegative", R"({"Year": 2002, "LZZ": 1, "STKL": 1, "TableStep": -36})",
     "TableStep must be a positive integer, got -36"},
    {"IntAboveIntRange", R"({"Year": 2006, "LZZ": 1, "STKL": 1, "R": 2147483648})",
     "R must be an integer from -2147483648 to 2147483647, got 2147483648"},
    {"IntBelowIntRange", R"({"Year": 2006, "LZZ": 1, "STKL": 1, "VJAHR": -2147483649})",
     "VJAHR must be an integer from -2147483648 to 2147483647, got -2147483649"},
    {"IntBeyondInt64", R"({"Year": 2006, "LZZ": 1, "STKL": 1, "AJAHR": 9223372036854775808})",
     "AJAHR must be an integer from -2147483648 to 2147483647, got 9223372036854775808"},
    {"IntAsHugeFloat", R"({"Year": 2006, "LZZ": 1, "STKL": 1, "AJAHR": 1e300})",
     "AJAHR must be an integer from -2147483648 to 2147483647, got 1e300"},
    // An integer counts as written: the nearest double of these is an integer, they are none.
    {"StklJustBelowOne", R"({"Year": 2006, "LZZ": 1, "STKL": 0.9999999999999999999})",
     "STKL must be an integer from 1 to 6, got 0.9999999999999999999"},
    {"YearJustBelow2006", R"({"Year": 2005.9999999999999999, "LZZ": 1, "STKL": 1})",
     "Year must be one of 2002, 2004, 2005, 2006 (for 2003 use 2002), got 2005.9999999999999999"},
    {"AjahrJustAboveAnInteger", R"({"Year": 2006, "LZZ": 1, "STKL": 1, "AJAHR": 2006.0000000000000001})",
     "AJAHR must be an integer from -2147483648 to 2147483647, got 2006.0000000000000001"},
    {"FlagJustBelowOne", R"({"Year": 2006, "LZZ": 1, "STKL": 1, "KRV": 0.99999999999999999})",
     "KRV must be true, false, 0 or 1, got 0.99999999999999999"},
    {"FlagTwo", R"({"Year": 2006, "LZZ": 1, "STKL": 1, "KRV": 2})", "KRV must be true, false, 0 or 1, got 2"},
    {"FlagAsString", R"({"Year": 2006, "LZZ": 1, "STKL": 1, "KRV": "true"})",
     R"(KRV must be true, false, 0 or 1, got "true")"},
    {"FlagNull", R"({"Year": 2006, "LZZ": 1, "STKL": 1, "ALTER1": null})",
     "ALTER1 must be true, false, 0 or 1, got null"},
    {"AmountAsString", R"({"Year": 2006, "LZZ": 1, "STKL": 1, "RE4": "300000"})",
     R"(RE4 must be a number, got "300000")"},
    {"AmountAsBool", R"({"Year": 2006, "LZZ": 1, "STKL": 1, "ZKF": true})", "ZKF must be a number, got true"},
    {"AmountAsObject", R"({"Year": 2006, "LZZ": 1, "STKL": 1, "VMT": {"cents": 5}})",
     R"(VMT must be a number, got {"cents": 5})"},
    {"LongValueShortened",
     R"({"Year": 2006, "LZZ": 1, "STKL": 1, "RE4": "01234567890123456789012345678901234567890123456789"})",
     R"(RE4 must be a number, got "0123456789012345678901234567890123456789...")"},
    {"UnknownField", R"({"Year": 2006, "LZZ": 1, "STKL": 1, "Lohn": 5})",
     "unknown field \"Lohn\"; the fields are Year, TableStep, LZZ, RE4, STKL, KRV, ALTER1, R, ZKF, VBEZ, "
     "WFUNDF, HINZUR, SONSTB, JFREIB, JHINZU, JRE4, JVBEZ, VBS, VMT, VBEZM, VBEZS, ZMVB, VKAPA, STERBE, "
     "VJAHR, AJAHR"},
    {"FieldInWrongCase", R"({"Year": 2006, "LZZ": 1, "STKL": 1, "re4": 5})",
     "unknown field \"re4\" (did you mean RE4?); the fields are Year, TableStep, LZZ, RE4, STKL, KRV, "
     "ALTER1, R, ZKF, VBEZ, WFUNDF, HINZUR, SONSTB, JFREIB, JHINZU, JRE4, JVBEZ, VBS, VMT, VBEZM, VBEZS, "
     "ZMVB, VKAPA, STERBE, VJAHR, AJAHR"},
    // One message per line: an unknown name first, then the fields in the order of the list.
    {"UnknownBeforeBadValue", R"({"Year": 1999, "LZZ": 1, "STKL": 1, "X": 1})",
     "unknown field \"X\"; the fields are Year, TableStep, LZZ, RE4, STKL, KRV, ALTER1, R, ZKF, VBEZ, "
     "WFUNDF, HINZUR, SONSTB, JFREIB, JHINZU, JRE4, JVBEZ, VBS, VMT, VBEZM, VBEZS, ZMVB, VKAPA, STERBE, "
     "VJAHR, AJAHR"},
    {"YearBeforeTaxClass", R"({"STKL": 9, "LZZ": 1, "Year": 1999})",
     "Year must be one of 2002, 2004, 2005, 2006 (for 2003 use 2002), got 1999"},
    {"NotAnObject", R"([2006, 2, 1])", "unreadable: the line must be a JSON object, got an array"},
};

INSTANTIATE_TEST_SUITE_P(Cases, EngineRequestRefuses, testing::ValuesIn(kRefusedLines),
                         [](const testing::TestParamInfo<RefusedLine>& info) { return info.param.name; });

}  // namespace
