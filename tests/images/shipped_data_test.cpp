#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "banner_list.h"
#include "dib.h"
#include "jpeg_dib.h"
#include "program_env.h"

namespace {

// The files beside the program (here: beside this test in the build's program
// directory) are what the dialog and the rotation will find.
void ExpectStripPicture(const std::string& path) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(FileExists(path.c_str()));
    const _TDIB dib(LoadJpegDib(path.c_str()));
    ASSERT_FALSE(dib.IsEmpty());
    EXPECT_EQ(dib.m_nWidth, 79);
    EXPECT_EQ(dib.m_nHeight, 550);
    EXPECT_EQ(dib.m_nBitCount, 24);
}

TEST(ShippedData, FirstPicturesAndEveryListedBannerDecodeForTheStrip) {
    const std::string directory = CProgramEnv().m_strDataDir;
    ExpectStripPicture(directory + "berechnung1.dat");
    ExpectStripPicture(directory + "berechnung13.dat");

    const auto banners = ReadBannerList(directory + kBannerListName);
    ASSERT_GE(banners.size(), 3u);
    for (const std::string& line : banners) {
        const auto fields = SplitBannerLine(line);
        ExpectStripPicture(directory + fields[kBannerImageField]);
        const std::string& link = fields[kBannerLinkField];
        EXPECT_EQ(link.rfind("https://", 0), 0u) << link;
        EXPECT_NE(link.find(".example/"), std::string::npos) << link;  // reserved example domains only
        const long milliseconds = std::strtol(fields[kBannerTimeField].c_str(), nullptr, 10);
        EXPECT_GE(milliseconds, kMinBannerDisplayMilliseconds) << line;
        EXPECT_FALSE(fields[kBannerToolTipField].empty()) << line;
    }
}

}  // namespace
