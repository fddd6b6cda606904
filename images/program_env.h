#pragma once

#include <string>
#include <string_view>

// Facts about the running program and the user's settings, gathered anew on each
// construction: whoever needs one of the program's data files (the banner list,
// the banner images, the first picture) makes one, reads the data directory and
// lets it go.
class CProgramEnv {
public:
    CProgramEnv();
    CProgramEnv(const CProgramEnv&) = delete;
    CProgramEnv& operator=(const CProgramEnv&) = delete;

    // The directory of the running program file, ending in "/"; empty when it
    // cannot be had.
    std::string m_strProgramDir;

    // The directory of the program's data files, ending in "/": see DataDirOf.
    std::string m_strDataDir;

    // This library opens no display, so the screen's size and colour depth stay 0.
    int m_nScreenWidth = 0;
    int m_nScreenHeight = 0;
    int m_nColorBits = 0;

    // The user's date, decimal and time separators, each one character and a NUL;
    // without regional settings ".", "," and ",".
    char m_szDateSep[2] = {};
    char m_szDecimalSep[2] = {};
    char m_szTimeSep[2] = {};
};

// The directory of the running program (/proc/self/exe, links resolved), ending in
// "/"; empty when it cannot be had.
std::string GetProgramDir();

// The directory part of a program file's full path, with its trailing "/":
// "/opt/lohmira/lohmira" gives "/opt/lohmira/", "/lohmira" gives "/". Empty when
// the path has no "/".
std::string ProgramDirOf(std::string_view programPath);

// Where the program finds its data files, given its own directory: installed, the
// program lies in <prefix>/bin/ and its data in <prefix>/share/lohmira/; in the
// build tree (and in a folder unpacked by hand) the data lie beside the program.
// So "/usr/bin/" gives "/usr/share/lohmira/" when that directory exists, and
// otherwise the program directory itself; an empty program directory stays empty.
std::string DataDirOf(const std::string& programDir);

// Makes a non-empty directory path end in exactly one "/"; an empty path stays empty.
void AddBackslash(std::string& path);

// True when `name` is not null and names something that exists (a directory
// counts), however long the path: the limit is the system's own.
bool FileExists(const char* name);
