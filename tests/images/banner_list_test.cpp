#include "banner_list.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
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
    testing::Values(ListCase{"LineFeeds",
                             "1;a.jpg;https://a.example/;4000;x;Tip A;y\n2;b.jpg;;5000;;;\n",
                             {"1;a.jpg;https://a.example/;4000;x;Tip A;y", "2;b.jpg;;5000;;;"}},
                    ListCase{"CarriageReturnsAnywhere",
                             "1;a.jpg;https://a.example/;4000;x;Tip A;y\r\n\r\n2;b.j\rpg;;5000;;;\r\n",
                             {"1;a.jpg;https://a.example/;4000;x;Tip A;y", "2;b.jpg;;5000;;;"}},
                    ListCase{"SixFieldsSkippedSevenWithEmptyLastAccepted",
                             "1;a;b;4;5;6\n1;a;b;4;5;6;\n",
                             {"1;a;b;4;5;6;"}},
                    ListCase{"BlankLinesAndSurroundingWhiteSpaceDropped",
                             "\n\n  1;a;b;4;5;6;7 \t\n \n\t1;c;d;4;5;6;7\n\n",
                             {"1;a;b;4;5;6;7", "1;c;d;4;5;6;7"}},
                    ListCase{"EightFieldsAndMoreAccepted", "1;a;b;4;5;6;7;8;9\n", {"1;a;b;4;5;6;7;8;9"}},
                    ListCase{"TextEndsAtItsFirstNul",
                             "1;a;b;4;5;6;7\n1;c;d;4;5\0;6;7\n1;e;f;4;5;6;7\n"s,
                             {"1;a;b;4;5;6;7"}},
                    ListCase{"Empty", "", {}}),
    [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

TEST(SplitBannerLine, BlanksAroundFieldsGoTabsStay) {
    EXPECT_EQ(SplitBannerLine("1;  padded.jpg  ;https://b.example/; 5000 ;x;Tip\t; y"),
              (Lines{"1", "padded.jpg", "https://b.example/", "5000", "x", "Tip\t", "y"}));
    EXPECT_EQ(SplitBannerLine("a;;b;"), (Lines{"a", "", "b", ""}));
    EXPECT_EQ(SplitBannerLine(""), Lines{});
}

// A time reads as atol reads it; below a second (none, zero, a few milliseconds)
// it is a second, so that a list of zero times does not rotate without pause; a
// negative or too large one is the longest interval.
TEST(BannerDisplayTime, ReadAsAtolFromASecondToTheLongestInterval) {
    const std::pair<const char*, int> kFields[] = {
        {"5000", 5000},
        {" 42000ms", 42000},
        {"+7000", 7000},
        {"1000", 1000},
        {"1001", 1001},
        {"999", 1000},
        {"1", 1000},
        {"0", 1000},
        {"", 1000},
        {"abc", 1000},
        {"-20", INT_MAX},
        {"99999999999999999999", INT_MAX},
        {"2147483648", INT_MAX},
    };
    for (const auto& [field, milliseconds] : kFields)
        EXPECT_EQ(BannerDisplayTime(field), milliseconds) << field;
}

// Only a regular file of at most 1 MB is read as the list: a FIFO would hold the
// start for ever, /dev/zero and a list of millions of fields would fill the
// memory. Each gives no list and one line on standard error.
TEST(ReadBannerList, OnlyARegularFileOfSaneSizeIsRead) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lohmira-banner-lists";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(folder);
    const std::string line = "1;a.jpg;https://a.example/;4000;x;Tip A;y\n";
    const std::string fifo = (folder / "fifo.txt").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = (folder / "large.txt").string();
    std::ofstream(large, std::ios::binary) << line << std::string(1 << 20, ';');
    const std::string normal = (folder / "banner1.txt").string();
    std::ofstream(normal, std::ios::binary) << line;

    for (const std::string& path : {fifo, large, std::string("/dev/zero")}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(ReadBannerList(path), Lines{}) << path;
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_EQ(message.rfind(path + ": ", 0), 0u) << message;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(ReadBannerList(normal), Lines{"1;a.jpg;https://a.example/;4000;x;Tip A;y"});
    EXPECT_EQ(ReadBannerList((folder / "missing.txt").string()), Lines{});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    std::filesystem::remove_all(folder);
}

}  // namespace
