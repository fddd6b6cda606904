#pragma once

#include <map>
#include <string>

#include "json_line.h"

// A value given for an option: a text (the command line, a JSON string), or a
// JSON number, boolean or null, taken as the value it is.
struct GivenValue {
    JsonKind kind = JsonKind::String;
    std::string text;     // String: the text; otherwise the token as written, for messages
    double number = 0.0;  // Number
    bool truth = false;   // Boolean
};

GivenValue GivenText(std::string text);

// Option name without dashes ("year", "wage", "service_years", ...) to its value.
using CalcGivenValues = std::map<std::string, GivenValue>;
