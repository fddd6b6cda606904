#include "banner_list.h"

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

struct ListCase {
    std::string name;
    std::string text;
    Lines accepted;
};

class ParseBannerList : public testing::TestWithParam<ListCase> {};

TEST_P(ParseBannerList, AcceptsLinesOfSevenFieldsInFileOrder) {
    EXPECT_EQ(::ParseBannerList(GetParam().text), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseBannerList,
    testing::Values(
        ListCase{"LineFeeds", "1;a.jpg;https://a.example/;4000;x;Tip A;y\n2;b.jpg;;5000;;;\n",
                 {"1;a.jpg;https://a.example/;4000;x;Tip A;y", "2;b.jpg;;5000;;;"}},
        ListCase{"CarriageReturnsAnywhere", "1;a.jpg;https://a.example/;4000;x;Tip A;y\r\n\r\n2;b.j\rpg;;5000;;;\r\n",
                 {"1;a.jpg;https://a.example/;4000;x;Tip A;y", "2;b.jpg;;5000;;;"}},
        ListCase{"SixFieldsSkippedSevenWithEmptyLastAccepted", "1;a;b;4;5;6\n1;a;b;4;5;6;\n", {"1;a;b;4;5;6;"}},
        ListCase{"BlankLinesAndSurroundingWhiteSpaceDropped", "\n\n  1;a;b;4;5;6;7 \t\n \n\t1;c;d;4;5;6;7\n\n",
                 {"1;a;b;4;5;6;7", "1;c;d;4;5;6;7"}},
        ListCase{"EightFieldsAndMoreAccepted", "1;a;b;4;5;6;7;8;9\n", {"1;a;b;4;5;6;7;8;9"}},
        ListCase{"TextEndsAtItsFirstNul", "1;a;b;4;5;6;7\n1;c;d;4;5\0;6;7\n1;e;f;4;5;6;7\n"s,
                 {"1;a;b;4;5;6;7"}},
        ListCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

TEST(SplitBannerLine, BlanksAroundFieldsGoTabsStay) {
    EXPECT_EQ(SplitBannerLine("1;  padded.jpg  ;https://b.example/; 5000 ;x;Tip\t; y"),
              (Lines{"1", "padded.jpg", "https://b.example/", "5000", "x", "Tip\t", "y"}));
    EXPECT_EQ(SplitBannerLine("a;;b;"), (Lines{"a", "", "b", ""}));
    EXPECT_EQ(SplitBannerLine(""), Lines{});
}

TEST(BannerDisplayTime, ReadAsAtolWithoutNegativesOrOverflow) {
    const std::pair<const char*, int> kFields[] = {
        {"5000", 5000}, {" 42ms", 42}, {"+7", 7},         {"", 0},
        {"abc", 0},     {"-20", 0},    {"99999999999999999999", INT_MAX}, {"2147483648", INT_MAX},
    };
    for (const auto& [field, milliseconds] : kFields) EXPECT_EQ(BannerDisplayTime(field), milliseconds) << field;
}

}  // namespace
