#include "banner_rotation.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Log = std::vector<std::string>;

// The dialog's parts as the rotation sees them, writing down every change.
struct RecordingDialog : BannerStrip, BannerToolTip, BannerTimer, RandomSource {
    void SetDib(std::unique_ptr<_TDIB> dib) override {
        log.push_back(dib ? "picture " + std::to_string(dib->m_nWidth) + "x" + std::to_string(dib->m_nHeight)
                          : "no picture");
        dibOnShow = std::move(dib);
    }
    void SetLink(const std::string& link) override { log.push_back("link " + link); }
    void Repaint() override { log.push_back("repaint"); }
    void SetToolTipText(const std::string& text) override { log.push_back("tooltip " + text); }
    void Start(int milliseconds) override { log.push_back("timer " + std::to_string(milliseconds)); }
    void Stop() override { log.push_back("timer stopped"); }
    int Next() override {
        const int next = draws.front();
        draws.pop_front();
        return next;
    }

    Log TakeLog() { return std::exchange(log, {}); }

    Log log;
    std::deque<int> draws;
    std::unique_ptr<_TDIB> dibOnShow;
};

// A program directory of its own for each test, with the image fixtures in it.
class BannerRotationTest : public testing::Test {
protected:
    void SetUp() override {
        m_dir =
            fs::temp_directory_path() /
            ("lohmira-banners-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        for (const char* name : {"colour-79x550.jpg", "grey-79x550.jpg", "not-a-jpeg.jpg"}) {
            fs::copy_file(fs::path(LOHMIRA_IMAGES_TEST_DATA) / name, m_dir / name);
        }
    }
    void TearDown() override { fs::remove_all(m_dir); }

    void WriteList(const std::string& text) {
        std::ofstream(m_dir / "banner1.txt", std::ios::binary) << text;
    }

    // The program directory as the program sees it, with its trailing "/".
    std::string ProgramDir() const { return m_dir.string() + "/"; }

    fs::path m_dir;
    RecordingDialog m_dialog;
};

TEST_F(BannerRotationTest, WholeRotationFollowsTheDrawnBanners) {
    testing::internal::CaptureStderr();  // the undecodable image's message
    WriteList(
        "1;colour-79x550.jpg;https://eins.example/;5000;x;Banner eins;y\r\n"
        "2;missing.jpg;https://zwei.example/;7000;x;Banner zwei;y\r\n"
        "3;not-a-jpeg.jpg;https://drei.example/;-20;x;Banner drei;y\r\n"
        "4;  grey-79x550.jpg  ;https://vier.example/;abc;x;Banner vier;y\r\n");
    m_dialog.draws = {0, 1, 2, 7, 4};
    CBannerRotation rotation(m_dialog, m_dialog, m_dialog, m_dialog, ProgramDir());

    rotation.LoadBannerList();
    ASSERT_EQ(rotation.Banners().size(), 4u);
    EXPECT_EQ(m_dialog.TakeLog(), Log{"timer 3000"});

    rotation.OnTimer();  // draws 0: a picture, its address and tooltip
    EXPECT_EQ(m_dialog.TakeLog(), (Log{"timer stopped", "no picture", "picture 79x550", "repaint",
                                       "link https://eins.example/", "tooltip Banner eins", "timer 5000"}));

    rotation.OnTimer();  // draws 1: its image is missing, everything stays
    EXPECT_EQ(m_dialog.TakeLog(), (Log{"timer stopped", "timer 7000"}));
    ASSERT_NE(m_dialog.dibOnShow, nullptr);

    // draws 2: not a JPEG, the picture goes but address and tooltip change; its
    // negative time is the longest interval, so this banner stays
    rotation.OnTimer();
    EXPECT_EQ(m_dialog.TakeLog(), (Log{"timer stopped", "no picture", "repaint", "link https://drei.example/",
                                       "tooltip Banner drei", "timer 2147483647"}));
    EXPECT_EQ(m_dialog.dibOnShow, nullptr);

    // draws 7 % 4 = 3: the padded name finds its file; a time that is no number
    // shows the banner for the least display time
    rotation.OnTimer();
    EXPECT_EQ(m_dialog.TakeLog(), (Log{"timer stopped", "no picture", "picture 79x550", "repaint",
                                       "link https://vier.example/", "tooltip Banner vier", "timer 1000"}));

    rotation.OnTimer();  // draws 4 % 4 = 0 again
    EXPECT_EQ(m_dialog.TakeLog().back(), "timer 5000");
    testing::internal::GetCapturedStderr();
}

TEST_F(BannerRotationTest, SingleBannerIsShownOnceAndStays) {
    WriteList("1;colour-79x550.jpg;https://eins.example/;5000;x;Banner eins;y\n1;a;b;4;5;6\n");
    m_dialog.draws = {12345};
    CBannerRotation rotation(m_dialog, m_dialog, m_dialog, m_dialog, ProgramDir());
    rotation.LoadBannerList();
    EXPECT_EQ(m_dialog.TakeLog(), Log{"timer 3000"});

    rotation.OnTimer();
    EXPECT_EQ(m_dialog.TakeLog(), (Log{"timer stopped", "no picture", "picture 79x550", "repaint",
                                       "link https://eins.example/", "tooltip Banner eins"}));
}

// However deep the program folder lies, its list and pictures are found.
TEST_F(BannerRotationTest, DeepProgramFolder) {
    fs::path deep = m_dir;
    while (deep.string().size() < 400) deep /= "ein-recht-langer-ordnername";
    fs::create_directories(deep);
    fs::copy_file(m_dir / "colour-79x550.jpg", deep / "colour-79x550.jpg");
    std::ofstream(deep / "banner1.txt") << "1;colour-79x550.jpg;https://eins.example/;5000;x;Banner eins;y\n";
    m_dialog.draws = {0};
    CBannerRotation rotation(m_dialog, m_dialog, m_dialog, m_dialog, deep.string() + "/");
    rotation.LoadBannerList();
    EXPECT_EQ(m_dialog.TakeLog(), Log{"timer 3000"});
    rotation.OnTimer();
    EXPECT_EQ(m_dialog.TakeLog(), (Log{"timer stopped", "no picture", "picture 79x550", "repaint",
                                       "link https://eins.example/", "tooltip Banner eins"}));
}

TEST_F(BannerRotationTest, NoListNoTimer) {
    const struct {
        const char* name;
        void (*make)(const fs::path& list);
    } kLists[] = {
        {"missing", [](const fs::path&) {}},
        {"a directory, which cannot be read", [](const fs::path& list) { fs::create_directory(list); }},
        {"no accepted line", [](const fs::path& list) { std::ofstream(list) << "1;a;b;4;5;6\n\n"; }},
    };
    for (const auto& list : kLists) {
        SCOPED_TRACE(list.name);
        fs::remove_all(m_dir / "banner1.txt");
        list.make(m_dir / "banner1.txt");
        CBannerRotation rotation(m_dialog, m_dialog, m_dialog, m_dialog, ProgramDir());
        rotation.LoadBannerList();
        EXPECT_TRUE(rotation.Banners().empty());
        EXPECT_EQ(m_dialog.TakeLog(), Log{});
    }
}

}  // namespace
