#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "profile_text.h"

// The user's profile: a small initialisation file of sections ("[MAIN]") and
// "key=value" lines, where the calculator keeps its last inputs between runs.
//
// A value is kept exactly as the user typed it: everything after the first '='
// up to the end of the line, blanks, quotes, ';' and further '=' included.
// Section and key names are matched without regard to case and surrounding
// blanks. Everything the program does not write (other keys and sections,
// comments, text in other encodings, the line ends) stays byte for byte.
//
// Reading happens once, on construction; writes change the copy in memory and
// are remembered, and Save() puts them into the file as it is on disk then, so
// that what another program (another window) saved in the meantime under other
// keys stays.
class CProfileFile {
public:
    // Reads the file at `path`; a missing file is an empty profile. Anything
    // else that cannot be read (a FIFO, a device, a folder, a file larger than
    // 1 MB, a file without read permission) is refused: one line on standard
    // error, the profile reads as empty, and ReadRefused() is true.
    explicit CProfileFile(std::string path);
    // A profile of this text, as if read from `path`.
    CProfileFile(std::string path, std::string_view text);

    const std::string& Path() const { return m_strPath; }

    // True when something stood at the path that could not be read as a profile
    // (a missing file is no refusal). The inputs restored from it are then the
    // defaults, not what the file holds, and Save() leaves the file alone.
    bool ReadRefused() const { return m_bReadFailed; }

    // The stored text, or `defaultText` when the key or the section is missing.
    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view defaultText) const;
    // The stored number as its leading decimal digits (with an optional sign)
    // give it, 0 when the text holds none; `defaultValue` when the key is missing.
    int GetProfileInt(std::string_view section, std::string_view key, int defaultValue) const;

    void WriteProfileString(std::string_view section, std::string_view key, std::string_view value);
    void WriteProfileInt(std::string_view section, std::string_view key, int value);

    // What a save writes when the file on disk holds `onDisk`: that text with
    // the keys written since the last save put in, every other byte as it was.
    std::string MergedOnto(std::string_view onDisk) const;

    // Reads the file anew and writes it, merged with the keys written since the
    // last save, atomically: a temporary file in the same directory is written
    // and flushed, then renamed over the old one, so a crash or a full disk
    // never leaves a broken or empty profile. Two programs saving at the same
    // moment take turns. Creates the directory when it is missing. Returns
    // false, with SaveError() saying why, when the file could not be written;
    // the file on disk is then as it was, and the writes stay for the next save.
    // A profile that was refused when read, or is refused now, is never
    // overwritten, as what it holds would be lost; nor is one written that would
    // grow larger than a profile may be (1 MB), as no later start would read
    // it. When the profile is a link, the file it leads to is written and the
    // link stays; a link into a folder that does not exist is left alone.
    // Temporary files of earlier saves that were killed half-way, older than
    // this process, are removed.
    bool Save();

    // Why the last save failed, in a few words (the system's text for an error
    // of the file system, such as "No space left on device"); empty after a
    // save that worked.
    const std::string& SaveError() const { return m_strSaveError; }

private:
    bool SaveTo(const std::filesystem::path& target);

    std::string m_strPath;
    ProfileText m_text;
    std::vector<std::pair<std::string, std::string>> m_written;  // section and key, since the last save
    std::string m_strSaveError;
    bool m_bReadFailed = false;
};

// Where the profile of a program lives: "<base name>.INI" in $XDG_CONFIG_HOME,
// or in "~/.config" when that variable is unset, empty or not an absolute path.
// `xdgConfigHome` and `home` are the environment's values (null when unset).
std::string ProfilePathFor(std::string_view programBaseName, const char* xdgConfigHome, const char* home);

// The same for the running process's environment.
std::string UserProfilePath(std::string_view programBaseName);
