// Every value of the ministry's published test tables through its chart: each
// row is one annual computation (LZZ 1) with the tax class and the annual wage,
// the table's fixed insurance inputs and every other input at the chart's own
// default; LSTLZZ in cents must equal the table's whole euro.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "charts.h"
#include "ministry_table_file.h"

namespace {

using charts::ChartInput;

// Which chart a table belongs to, and the inputs the table fixes besides the
// tax class and the wage. General tables: insured in every branch (KRV 0; from
// 2010 also PKV 0 and the childless surcharge PVZ 1 outside class II; from 2015
// the average additional contribution KVZ of the year). Special tables: not
// insured (KRV 1 until 2009; from 2010 KRV 2, PKV 1, PKPV 0).
struct MinistryTable {
    const char* file;  // under charts/tables/
    const char* variant;
    int krv;
    bool privateHealth;  // PKV 1, PKPV 0
    bool childlessCare;  // PVZ 1 outside class II
    BigDecimal kvz;      // percent
};

void PrintTo(const MinistryTable& table, std::ostream* out) {
    *out << table.file << " on chart " << table.variant;
}

constexpr BigDecimal Kvz(int hundredths) { return BigDecimal(hundredths, 2); }
constexpr BigDecimal kNone = BigDecimal::ZERO;

const MinistryTable kTables[] = {
    {"2006/general.csv", "2006", 0, false, false, kNone},
    {"2006/special.csv", "2006", 1, false, false, kNone},
    {"2007/general.csv", "2007", 0, false, false, kNone},
    {"2007/special.csv", "2007", 1, false, false, kNone},
    {"2008/general.csv", "2008", 0, false, false, kNone},
    {"2008/special.csv", "2008", 1, false, false, kNone},
    {"2009/general.csv", "2009", 0, false, false, kNone},
    {"2009/special.csv", "2009", 1, false, false, kNone},
    {"2010/general.csv", "2010", 0, false, true, kNone},
    {"2010/special.csv", "2010", 2, true, false, kNone},
    {"2011/general-nov.csv", "2011-bis-Nov", 0, false, true, kNone},
    {"2011/special-nov.csv", "2011-bis-Nov", 2, true, false, kNone},
    {"2011/general-dec.csv", "2011-Dez", 0, false, true, kNone},
    {"2011/special-dec.csv", "2011-Dez", 2, true, false, kNone},
    {"2012/general.csv", "2012", 0, false, true, kNone},
    {"2012/special.csv", "2012", 2, true, false, kNone},
    {"2013/general.csv", "2013", 0, false, true, kNone},
    {"2013/special.csv", "2013", 2, true, false, kNone},
    {"2014/general.csv", "2014", 0, false, true, kNone},
    {"2014/special.csv", "2014", 2, true, false, kNone},
    {"2015/general-nov.csv", "2015-bis-Nov", 0, false, true, Kvz(90)},
    {"2015/special-nov.csv", "2015-bis-Nov", 2, true, false, kNone},
    {"2015/general-dec.csv", "2015-Dez", 0, false, true, Kvz(90)},
    {"2015/special-dec.csv", "2015-Dez", 2, true, false, kNone},
    {"2016/general.csv", "2016", 0, false, true, Kvz(110)},
    {"2016/special.csv", "2016", 2, true, false, kNone},
    {"2017/general.csv", "2017", 0, false, true, Kvz(110)},
    {"2017/special.csv", "2017", 2, true, false, kNone},
    {"2018/general.csv", "2018", 0, false, true, Kvz(100)},
    {"2018/special.csv", "2018", 2, true, false, kNone},
    {"2019/general.csv", "2019", 0, false, true, Kvz(90)},
    {"2019/special.csv", "2019", 2, true, false, kNone},
    {"2020/general.csv", "2020", 0, false, true, Kvz(110)},
    {"2020/special.csv", "2020", 2, true, false, kNone},
    {"2021/general.csv", "2021", 0, false, true, Kvz(130)},
    {"2021/special.csv", "2021", 2, true, false, kNone},
    {"2022/general.csv", "2022", 0, false, true, Kvz(130)},
    {"2022/special.csv", "2022", 2, true, false, kNone},
    {"2022/general-mai.csv", "2022-Mai", 0, false, true, Kvz(130)},
    {"2022/special-mai.csv", "2022-Mai", 2, true, false, kNone},
    {"2023/general.csv", "2023", 0, false, true, Kvz(160)},
    {"2023/special.csv", "2023", 2, true, false, kNone},
    {"2023/general-januar.csv", "2023-Januar", 0, false, true, Kvz(160)},
    {"2023/special-januar.csv", "2023-Januar", 2, true, false, kNone},
};

class MinistryTableTest : public testing::TestWithParam<MinistryTable> {};

TEST_P(MinistryTableTest, EveryValueAgreesWithItsChart) {
    const MinistryTable& table = GetParam();
    const charts::ChartInfo* chart = charts::FindChart(table.variant);
    ASSERT_NE(chart, nullptr) << table.variant;
    const std::vector<MinistryTableRow> rows =
        ReadMinistryTable(std::string(LOHMIRA_CHART_TABLES_DIR "/") + table.file);
    ASSERT_FALSE(rows.empty()) << table.file;

    ChartInput input = charts::DefaultChartInput(*chart);
    input.LZZ = 1;
    input.KRV = table.krv;
    input.PKV = table.privateHealth ? 1 : 0;
    input.KVZ = table.kvz;
    int mismatches = 0;
    for (const MinistryTableRow& row : rows) {
        for (int taxClass = 1; taxClass <= 6; ++taxClass) {
            input.STKL = taxClass;
            input.PVZ = table.childlessCare && taxClass != 2 ? 1 : 0;
            input.RE4 = BigDecimal(row.wageEuro * 100, 0);
            charts::ChartOutput output;
            chart->run(input, output);
            const BigDecimal expected(row.taxEuro[taxClass - 1] * 100, 0);
            if (output.LSTLZZ.compareTo(expected) != 0 && ++mismatches <= 5) {
                ADD_FAILURE() << table.file << ": wage " << row.wageEuro << " class " << taxClass
                              << ": chart " << output.LSTLZZ.toPlainString() << " cents, table "
                              << row.taxEuro[taxClass - 1] << " euro";
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << table.file << " disagrees with chart " << table.variant << " in "
                             << mismatches << " values";
}

std::string TableName(const testing::TestParamInfo<MinistryTable>& info) {
    std::string name = info.param.file;
    name = name.substr(0, name.find('.'));
    for (char& c : name) {
        if (c == '/' || c == '-') c = '_';
    }
    return "t" + name;
}

INSTANTIATE_TEST_SUITE_P(MinistryTables, MinistryTableTest, testing::ValuesIn(kTables), TableName);

}  // namespace
