// The profile file: values kept exactly, other content kept, atomic saving.
#include "profile_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class ProfileFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/lohmira-profile-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string PathOf(const std::string& name) const { return (m_dir / name).string(); }

    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path m_dir;
};

TEST_F(ProfileFileTest, TextsComeBackExactlyAsTyped) {
    const std::string texts[] = {"45.000,50", "1.234,5", " leading blank", "trailing blank ", "\"quoted\"",
                                 "a;b=c", "=", "", "Fünftel ä", "[MAIN]"};
    const std::string path = PathOf("lohmira.INI");
    {
        CProfileFile profile(path);
        int n = 0;
        for (const std::string& text : texts) profile.WriteProfileString("MAIN", "KEY" + std::to_string(n++), text);
        ASSERT_TRUE(profile.Save());
    }
    const CProfileFile profile(path);
    int n = 0;
    for (const std::string& text : texts) {
        EXPECT_EQ(profile.GetProfileString("MAIN", "KEY" + std::to_string(n++), "default"), text);
    }
}

TEST_F(ProfileFileTest, MissingValuesGiveTheDefaults) {
    const std::string path = PathOf("lohmira.INI");
    EXPECT_EQ(CProfileFile(path).GetProfileString("MAIN", "ZVK", "0"), "0");  // no file
    Write(path, "[OTHER]\nZVK=5\n[MAIN]\nABFINDUNG=7\n");
    const CProfileFile profile(path);
    EXPECT_EQ(profile.GetProfileString("MAIN", "ZVK", "0"), "0");  // only in another section
    EXPECT_EQ(profile.GetProfileInt("MAIN", "KSTEUER", 1), 1);
    EXPECT_EQ(profile.GetProfileString("main", "abfindung", ""), "7");  // names in any case
}

TEST_F(ProfileFileTest, NumbersReadAsTheirLeadingDigits) {
    const std::string path = PathOf("lohmira.INI");
    Write(path, "[MAIN]\nA=7\nB=-1\nC=abc\nD= 12x\nE=\nF=99999999999\n");
    const CProfileFile profile(path);
    const std::pair<const char*, int> cases[] = {{"A", 7}, {"B", -1}, {"C", 0}, {"D", 12}, {"E", 0}, {"F", 2147483647}};
    for (const auto& [key, expected] : cases) EXPECT_EQ(profile.GetProfileInt("MAIN", key, 42), expected) << key;
}

TEST_F(ProfileFileTest, SavingKeepsWhatItDoesNotKnow) {
    const std::string path = PathOf("lohmira.INI");
    Write(path, "; a comment\r\n[Other]\r\nX=1\r\n[main]\r\nzvk=old\r\nKEEP=yes\r\n\r\n[Last]\r\nY=2\r\n");
    CProfileFile profile(path);
    profile.WriteProfileString("MAIN", "ZVK", "45.000,50");
    profile.WriteProfileInt("MAIN", "STEUERKLASSE", -1);
    profile.WriteProfileString("NEW", "Z", "3");
    ASSERT_TRUE(profile.Save());
    EXPECT_EQ(Contents(path),
              "; a comment\n[Other]\nX=1\n[main]\nZVK=45.000,50\nKEEP=yes\nSTEUERKLASSE=-1\n\n[Last]\nY=2\n"
              "[NEW]\nZ=3\n");
}

TEST_F(ProfileFileTest, SaveCreatesTheFolderAndLeavesNoTemporaryFile) {
    const std::string path = PathOf("config/deeper/lohmira.INI");
    CProfileFile profile(path);
    profile.WriteProfileString("MAIN", "ZVK", "1");
    ASSERT_TRUE(profile.Save());
    EXPECT_EQ(Contents(path), "[MAIN]\nZVK=1\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path).parent_path()), fs::directory_iterator()), 1);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);  // wages and a birth date are the owner's
}

TEST_F(ProfileFileTest, AFailedSaveLeavesTheOldFile) {
    // The profile's place is taken by a folder: the new file cannot replace it.
    const std::string path = PathOf("lohmira.INI");
    fs::create_directories(path + "/inside");
    CProfileFile profile(path);
    profile.WriteProfileString("MAIN", "ZVK", "1");
    EXPECT_FALSE(profile.Save());
    EXPECT_TRUE(fs::is_directory(path + "/inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);  // no temporary left

    // A folder in the way of the profile's folder: nothing can be written.
    Write(PathOf("file"), "x");
    CProfileFile blocked(PathOf("file/lohmira.INI"));
    blocked.WriteProfileString("MAIN", "ZVK", "1");
    EXPECT_FALSE(blocked.Save());
    EXPECT_EQ(Contents(PathOf("file")), "x");
}

TEST_F(ProfileFileTest, SavingThroughALinkKeepsTheLink) {
    const std::string target = PathOf("kept-elsewhere.INI");
    const std::string link = PathOf("lohmira.INI");
    Write(target, "[MAIN]\nZVK=1\n");
    fs::create_symlink(target, link);
    CProfileFile profile(link);
    profile.WriteProfileString("MAIN", "ZVK", "2");
    ASSERT_TRUE(profile.Save());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(target), "[MAIN]\nZVK=2\n");
}

TEST(ProfilePathFor, ConfigurationFolderOfTheUser) {
    EXPECT_EQ(ProfilePathFor("lohmira", "/xdg", "/home/u"), "/xdg/lohmira.INI");
    EXPECT_EQ(ProfilePathFor("lohmira", nullptr, "/home/u"), "/home/u/.config/lohmira.INI");
    EXPECT_EQ(ProfilePathFor("lohmira", "", "/home/u"), "/home/u/.config/lohmira.INI");
    EXPECT_EQ(ProfilePathFor("lohmira", "relative/dir", "/home/u"), "/home/u/.config/lohmira.INI");
}

}  // namespace
