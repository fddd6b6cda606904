#include "engine_results.h"

namespace {

struct ResultField {
    const char* name;
    double COutputParms::*member;
};

// The order of the output line; readers that split on position rely on it.
constexpr ResultField kResultFields[] = {
    {"BK", &COutputParms::BK},         {"BKS", &COutputParms::BKS},         {"BKV", &COutputParms::BKV},
    {"LSTLZZ", &COutputParms::LSTLZZ}, {"SOLZLZZ", &COutputParms::SOLZLZZ}, {"SOLZS", &COutputParms::SOLZS},
    {"SOLZV", &COutputParms::SOLZV},   {"STS", &COutputParms::STS},         {"STV", &COutputParms::STV},
};

}  // namespace

void AppendResultLine(std::string& out, const COutputParms& results) {
    const char* separator = "{\"";
    for (const ResultField& field : kResultFields) {
        out += separator;
        out += field.name;
        out += "\": ";
        AppendJsonNumber(out, results.*field.member);
        separator = ", \"";
    }
    out += "}\n";
}
