// The profile file: values kept exactly, other content kept, atomic saving.
#include "profile_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "readable_file.h"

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
    const std::string texts[] = {
        "45.000,50", "1.234,5", " leading blank", "trailing blank ", "\"quoted\"", "a;b=c",
        "=",         "",        "Fünftel ä",      "[MAIN]"};
    const std::string path = PathOf("lohmira.INI");
    {
        CProfileFile profile(path);
        int n = 0;
        for (const std::string& text : texts)
            profile.WriteProfileString("MAIN", "KEY" + std::to_string(n++), text);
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
    const std::pair<const char*, int> cases[] = {{"A", 7},  {"B", -1}, {"C", 0},
                                                 {"D", 12}, {"E", 0},  {"F", 2147483647}};
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(profile.GetProfileInt("MAIN", key, 42), expected) << key;
}

TEST_F(ProfileFileTest, SavingKeepsWhatItDoesNotKnow) {
    const std::string path = PathOf("lohmira.INI");
    Write(path, "; a comment\r\n[Other]\r\nX=1\r\n[main]\r\nzvk=old\r\nKEEP=yes\r\n\r\n[Last]\r\nY=2\r\n");
    CProfileFile profile(path);
    profile.WriteProfileString("MAIN", "ZVK", "45.000,50");
    profile.WriteProfileInt("MAIN", "STEUERKLASSE", -1);
    profile.WriteProfileString("NEW", "Z", "3");
    ASSERT_TRUE(profile.Save());
    EXPECT_EQ(
        Contents(path),
        "; a comment\r\n[Other]\r\nX=1\r\n[main]\r\nzvk=45.000,50\r\nKEEP=yes\r\nSTEUERKLASSE=-1\r\n\r\n"
        "[Last]\r\nY=2\r\n[NEW]\r\nZ=3\r\n");
}

// A save writes the one key it was given; every other byte of the file stays as
// it was, whatever its encoding, length or line ends, and each line end reads as
// one.
struct UntouchedBytes {
    const char* name;
    std::string before;
    std::string storedWage;  // what ZVK reads as before the save
    std::string after;       // the file once ZVK=1 is saved
};

TEST_F(ProfileFileTest, WhatASaveDoesNotWriteStaysByteForByte) {
    const std::string longValue(40000, 'a');
    const UntouchedBytes cases[] = {
        {"Latin-1", "[MAIN]\nNAME=M\xFCller\nZVK=5\n", "5", "[MAIN]\nNAME=M\xFCller\nZVK=1\n"},
        {"invalid UTF-8 and a NUL", std::string("[MAIN]\nKINDER=\xC3\x28\0x\n", 19), "",
         std::string("[MAIN]\nKINDER=\xC3\x28\0x\nZVK=1\n", 25)},
        {"a value longer than a field holds", "[MAIN]\nVERLUST=" + longValue + "\nZVK=0\n", "0",
         "[MAIN]\nVERLUST=" + longValue + "\nZVK=1\n"},
        {"line ends of a lone CR", "[MAIN]\rZVK=5\rNAME=M\xFCller\r", "5", "[MAIN]\rZVK=1\rNAME=M\xFCller\r"},
        {"line ends mixed", "[A]\r\nX=1\r[MAIN]\nZVK=5\r\n", "5", "[A]\r\nX=1\r[MAIN]\nZVK=1\r\n"},
        {"no line end at the end", "[MAIN]\r\nNAME=x", "", "[MAIN]\r\nNAME=x\r\nZVK=1\r\n"},
        {"a new section after a last line without end", "[A]\rX=1", "", "[A]\rX=1\r[MAIN]\rZVK=1\r"},
        {"the key as the file spells it", "[main]\n zvk\t= 5 \n", " 5 ", "[main]\n zvk\t=1\n"},
    };
    for (const UntouchedBytes& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = PathOf("lohmira.INI");
        Write(path, test.before);
        CProfileFile profile(path);
        EXPECT_EQ(profile.GetProfileString("MAIN", "ZVK", ""), test.storedWage);
        profile.WriteProfileString("MAIN", "ZVK", "1");
        ASSERT_TRUE(profile.Save());
        EXPECT_EQ(Contents(path), test.after);
    }
}

// Two programs on one profile: each save puts in only the keys that program
// wrote, into the file as the other one left it.
TEST_F(ProfileFileTest, TwoProfilesOnOneFileKeepEachOthersKeys) {
    const std::string path = PathOf("lohmira.INI");
    Write(path, "[MAIN]\nZVK=0\nABFINDUNG=0\n");
    CProfileFile first(path);
    CProfileFile second(path);
    first.WriteProfileString("MAIN", "ZVK", "45000");
    ASSERT_TRUE(first.Save());
    second.WriteProfileString("MAIN", "ABFINDUNG", "80000");
    ASSERT_TRUE(second.Save());
    EXPECT_EQ(Contents(path), "[MAIN]\nZVK=45000\nABFINDUNG=80000\n");
    // A later save of the first writes only what it wrote since.
    first.WriteProfileString("MAIN", "STEUERKLASSE", "2");
    ASSERT_TRUE(first.Save());
    EXPECT_EQ(Contents(path), "[MAIN]\nZVK=45000\nABFINDUNG=80000\nSTEUERKLASSE=2\n");
}

// A save never writes a profile that the next start would refuse as too large:
// a profile one byte under the bound may grow to it, not past it.
TEST_F(ProfileFileTest, ASaveNeverGrowsTheProfilePastWhatIsRead) {
    const std::string path = PathOf("lohmira.INI");
    const std::string head = "[MAIN]\nZVK=0\n[OTHER]\n;";
    const std::string before = head + std::string(kMaxSettingsFileSize - 1 - head.size() - 1, ';') + "\n";
    ASSERT_EQ(before.size(), kMaxSettingsFileSize - 1);
    for (const std::string wage : {"12", "123"}) {
        SCOPED_TRACE(wage);
        const bool tooLarge = wage.size() == 3;
        Write(path, before);
        CProfileFile profile(path);
        ASSERT_FALSE(profile.ReadRefused());
        profile.WriteProfileString("MAIN", "ZVK", wage);
        EXPECT_EQ(profile.Save(), !tooLarge);
        if (tooLarge) {
            EXPECT_NE(profile.SaveError().find("larger than 1048576 bytes"), std::string::npos)
                << profile.SaveError();
            EXPECT_EQ(Contents(path), before);
        } else {
            EXPECT_EQ(Contents(path).size(), kMaxSettingsFileSize);
        }
        EXPECT_FALSE(CProfileFile(path).ReadRefused());
    }
}

TEST_F(ProfileFileTest, SaveCreatesTheFolderAndLeavesNoTemporaryFile) {
    const std::string path = PathOf("config/deeper/lohmira.INI");
    CProfileFile profile(path);
    profile.WriteProfileString("MAIN", "ZVK", "1");
    ASSERT_TRUE(profile.Save());
    EXPECT_EQ(Contents(path), "[MAIN]\nZVK=1\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(path).parent_path()), fs::directory_iterator()),
              1);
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
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()),
              1);  // no temporary left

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

TEST_F(ProfileFileTest, AByteOrderMarkIsSkippedWhenReadingAndKeptWhenWriting) {
    const std::string path = PathOf("lohmira.INI");
    Write(path, "\xEF\xBB\xBF[MAIN]\r\nZVK=45.000,50\r\nSTEUERKLASSE=2\r\n");
    CProfileFile profile(path);
    EXPECT_EQ(profile.GetProfileString("MAIN", "ZVK", "0"), "45.000,50");
    EXPECT_EQ(profile.GetProfileInt("MAIN", "STEUERKLASSE", 0), 2);
    profile.WriteProfileString("MAIN", "ZVK", "1");
    ASSERT_TRUE(profile.Save());
    EXPECT_EQ(Contents(path), "\xEF\xBB\xBF[MAIN]\r\nZVK=1\r\nSTEUERKLASSE=2\r\n");  // still one [MAIN]
}

// What lies at the profile's place but is no readable profile: it is read as
// empty, said so in one line on standard error, and never replaced by a save.
struct OddProfile {
    const char* name;
    std::function<void(const std::string& path)> make;
};

TEST_F(ProfileFileTest, WhatIsNoProfileIsRefusedAndNeverOverwritten) {
    const std::string large = "[MAIN]\nZVK=7\n" + std::string(1 << 20, ';');
    const OddProfile cases[] = {
        {"fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"folder", [](const std::string& path) { fs::create_directory(path); }},
        {"larger than 1 MB", [&large](const std::string& path) { Write(path, large); }},
    };
    for (const OddProfile& odd : cases) {
        SCOPED_TRACE(odd.name);
        const std::string path = PathOf("lohmira.INI");
        fs::remove_all(path);
        odd.make(path);
        const auto before = fs::symlink_status(path).type();

        testing::internal::CaptureStderr();
        CProfileFile profile(path);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(profile.ReadRefused());
        EXPECT_EQ(profile.GetProfileString("MAIN", "ZVK", "0"), "0");
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_NE(message.find(path), std::string::npos) << message;

        profile.WriteProfileString("MAIN", "ZVK", "1");
        EXPECT_FALSE(profile.Save());
        EXPECT_EQ(fs::symlink_status(path).type(), before);
        EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);
    }
    EXPECT_EQ(Contents(PathOf("lohmira.INI")), large);
}

TEST_F(ProfileFileTest, AProfileOfOneMegabyteIsRead) {
    const std::string path = PathOf("lohmira.INI");
    const std::string head = "[MAIN]\nZVK=7\n";
    Write(path, head + std::string((1 << 20) - head.size(), ';'));
    const CProfileFile profile(path);
    EXPECT_FALSE(profile.ReadRefused());
    EXPECT_EQ(profile.GetProfileString("MAIN", "ZVK", "0"), "7");
}

// Temporary files that a save killed half-way left behind go at the next save:
// only names the save itself makes, and only those older than this process (a
// younger one may be another running program's save in progress).
TEST_F(ProfileFileTest, SavingRemovesStaleTemporaryFilesOfTheProfile) {
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    const auto makeFile = [&](const std::string& name, bool old) {
        Write(PathOf(name), "x");
        if (old) fs::last_write_time(PathOf(name), hourAgo);
    };
    makeFile(".lohmira.INI.aZ09xy", true);   // stale: removed
    makeFile(".lohmira.INI.QWERTY", true);   // stale: removed
    makeFile(".lohmira.INI.fresh1", false);  // younger than the process: kept
    makeFile(".lohmira.INI.abcde", true);    // five characters: kept
    makeFile(".lohmira.INI.abcdefg", true);  // seven: kept
    makeFile(".lohmira.INI.ab-def", true);   // not a letter or digit: kept
    makeFile("lohmira.INI.abcdef", true);    // not hidden: kept
    makeFile(".other.INI.abcdef", true);     // another file's: kept
    makeFile(".lohmira.ini.abcdef", true);   // another case: kept
    fs::create_directory(PathOf(".lohmira.INI.folder"));
    fs::last_write_time(PathOf(".lohmira.INI.folder"), hourAgo);  // not a file: kept

    CProfileFile profile(PathOf("lohmira.INI"));
    profile.WriteProfileString("MAIN", "ZVK", "1");
    ASSERT_TRUE(profile.Save());

    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir)) names.insert(entry.path().filename().string());
    EXPECT_EQ(names,
              (std::set<std::string>{"lohmira.INI", ".lohmira.INI.fresh1", ".lohmira.INI.abcde",
                                     ".lohmira.INI.abcdefg", ".lohmira.INI.ab-def", "lohmira.INI.abcdef",
                                     ".other.INI.abcdef", ".lohmira.ini.abcdef", ".lohmira.INI.folder"}));
}

TEST_F(ProfileFileTest, ADanglingLinkStaysALinkAndItsTargetIsWritten) {
    const std::string link = PathOf("lohmira.INI");
    fs::create_directory(PathOf("kept"));
    fs::create_symlink("kept/real.INI", link);  // relative to the link's folder
    CProfileFile profile(link);
    EXPECT_FALSE(profile.ReadRefused());
    profile.WriteProfileString("MAIN", "ZVK", "1");
    ASSERT_TRUE(profile.Save());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(PathOf("kept/real.INI")), "[MAIN]\nZVK=1\n");
    struct stat info {};
    ASSERT_EQ(::stat(link.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(ProfileFileTest, ALinkIntoAMissingFolderIsLeftAndSaidSo) {
    const std::string link = PathOf("lohmira.INI");
    fs::create_symlink(PathOf("absent/real.INI"), link);
    CProfileFile profile(link);
    profile.WriteProfileString("MAIN", "ZVK", "1");
    EXPECT_FALSE(profile.Save());
    EXPECT_NE(profile.SaveError().find(PathOf("absent/real.INI")), std::string::npos) << profile.SaveError();
    EXPECT_EQ(fs::read_symlink(link), PathOf("absent/real.INI"));
    EXPECT_FALSE(fs::exists(PathOf("absent")));
}

TEST(ProfilePathFor, ConfigurationFolderOfTheUser) {
    EXPECT_EQ(ProfilePathFor("lohmira", "/xdg", "/home/u"), "/xdg/lohmira.INI");
    EXPECT_EQ(ProfilePathFor("lohmira", nullptr, "/home/u"), "/home/u/.config/lohmira.INI");
    EXPECT_EQ(ProfilePathFor("lohmira", "", "/home/u"), "/home/u/.config/lohmira.INI");
    EXPECT_EQ(ProfilePathFor("lohmira", "relative/dir", "/home/u"), "/home/u/.config/lohmira.INI");
}

}  // namespace
