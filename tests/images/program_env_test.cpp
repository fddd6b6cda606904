#include "program_env.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(ProgramDirOf, DirectoryWithItsTrailingSlash) {
    const std::pair<const char*, const char*> kPaths[] = {
        {"/opt/lohmira/lohmira", "/opt/lohmira/"},
        {"/lohmira", "/"},  // a program in the root directory
        {"/a b/c.d/lohmira-calc", "/a b/c.d/"},
        {"lohmira", ""},
    };
    for (const auto& [path, directory] : kPaths) EXPECT_EQ(ProgramDirOf(path), directory) << path;
}

TEST(GetProgramDir, IsTheDirectoryHoldingThisTestProgram) {
    const std::string directory = GetProgramDir();
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory.front(), '/');
    EXPECT_EQ(directory.back(), '/');
    EXPECT_TRUE(std::filesystem::is_regular_file(directory + "lohmira_images_tests"));
    EXPECT_EQ(CProgramEnv().m_strProgramDir, directory);
    EXPECT_EQ(CProgramEnv().m_strDataDir, directory);  // the build tree keeps the data beside the programs
}

// An installed program finds its data in <prefix>/share/lohmira/; a program whose
// prefix has no such folder (the build tree) keeps them beside itself.
TEST(DataDirOf, SharedFolderOfTheInstallationElseBesideTheProgram) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "lohmira-data-dir-test";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "usr/bin");
    std::filesystem::create_directories(root / "usr/share/lohmira");
    std::filesystem::create_directories(root / "build/bin");
    std::filesystem::create_directories(root / "odd/bin");
    std::filesystem::create_directories(root / "odd/share");
    std::ofstream(root / "odd/share/lohmira") << "a file, not a folder";
    const std::string base = root.string();

    const std::pair<std::string, std::string> kDirs[] = {
        {base + "/usr/bin/", base + "/usr/share/lohmira/"},
        {base + "/usr/bin//", base + "/usr/share/lohmira/"},
        {base + "/build/bin/", base + "/build/bin/"},
        {base + "/odd/bin/", base + "/odd/bin/"},
        {base + "/missing/bin/", base + "/missing/bin/"},
        {"", ""},
    };
    for (const auto& [programDir, dataDir] : kDirs) EXPECT_EQ(DataDirOf(programDir), dataDir) << programDir;
    std::filesystem::remove_all(root);
}

TEST(AddBackslash, ExactlyOneTrailingSlash) {
    const std::pair<const char*, const char*> kPaths[] = {
        {"/opt/lohmira", "/opt/lohmira/"},
        {"/opt/lohmira/", "/opt/lohmira/"},
        {"/opt/lohmira///", "/opt/lohmira/"},
        {"/", "/"},
        {"//", "/"},
        {"", ""},
    };
    for (const auto& [before, after] : kPaths) {
        std::string path = before;
        AddBackslash(path);
        EXPECT_EQ(path, after) << '"' << before << '"';
    }
}

TEST(FileExists, ExistingNamesOfAnyLength) {
    const std::filesystem::path directory = std::filesystem::temp_directory_path();
    // "/tmp/./././..." names the same existing directory at any length.
    auto padded = [&](std::size_t length) {
        std::string path = directory.string();
        while (path.size() + 2 <= length) path += "/.";
        if (path.size() < length) path += "/";
        return path;
    };
    EXPECT_FALSE(FileExists(nullptr));
    EXPECT_TRUE(FileExists(directory.c_str()));  // a directory counts
    for (const std::size_t length : {259, 260, 1000, 4000})
        EXPECT_TRUE(FileExists(padded(length).c_str())) << length;
    EXPECT_FALSE(FileExists((directory / "lohmira-no-such-file").c_str()));
    EXPECT_FALSE(FileExists(""));

    // A program folder deep in real folders: its data file's path is well beyond
    // 260 characters.
    const std::filesystem::path root = directory / "lohmira-file-exists-test";
    std::filesystem::remove_all(root);
    std::filesystem::path deep = root;
    while (deep.string().size() < 600) deep /= "ein-recht-langer-ordnername";
    std::filesystem::create_directories(deep);
    std::ofstream(deep / "berechnung1.dat") << "x";
    EXPECT_TRUE(FileExists((deep / "berechnung1.dat").c_str()));
    EXPECT_FALSE(FileExists((deep / "berechnung13.dat").c_str()));
    std::filesystem::remove_all(root);
}

// The tests run in the C locale: no regional settings.
TEST(CProgramEnv, SeparatorsWithoutRegionalSettings) {
    const CProgramEnv env;
    EXPECT_STREQ(env.m_szDateSep, ".");
    EXPECT_STREQ(env.m_szDecimalSep, ",");
    EXPECT_STREQ(env.m_szTimeSep, ",");
    EXPECT_EQ(env.m_nScreenWidth, 0);
    EXPECT_EQ(env.m_nColorBits, 0);
}

}  // namespace
