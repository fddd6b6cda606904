#pragma once

// Reading one of the ministry's published test tables (charts/tables): a header
// `<name>,I,II,III,IV,V,VI`, then per row an annual wage in euro and the annual
// wage tax in whole euro for tax classes I to VI.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct MinistryTableRow {
    long wageEuro;
    long taxEuro[6];  // classes I to VI
};

inline std::vector<MinistryTableRow> ReadMinistryTable(const std::string& path) {
    std::ifstream file(path);
    std::vector<MinistryTableRow> rows;
    std::string line;
    std::getline(file, line);  // header
    while (std::getline(file, line)) {
        if (line.empty() || line == "\r") continue;
        std::istringstream fields(line);
        MinistryTableRow row{};
        char comma = 0;
        fields >> row.wageEuro;
        for (long& tax : row.taxEuro) fields >> comma >> tax;
        EXPECT_FALSE(fields.fail()) << path << ": cannot read the row " << line;
        rows.push_back(row);
    }
    return rows;
}

// The chart a table file belongs to: `<year>/<kind>[-<part>].csv`, the part
// naming the variant within the year.
inline std::string VariantOfTable(const std::filesystem::path& file) {
    const std::string year = file.parent_path().filename().string();
    const std::string stem = file.stem().string();
    const auto dash = stem.find('-');
    if (dash == std::string::npos) return year;
    const std::string part = stem.substr(dash + 1);
    if (part == "nov") return year + "-bis-Nov";
    if (part == "dec") return year + "-Dez";
    if (part == "mai") return year + "-Mai";
    if (part == "januar") return year + "-Januar";
    return "unknown part " + part;
}
