#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The user's profile: a small initialisation file of sections ("[MAIN]") and
// "key=value" lines, where the calculator keeps its last inputs between runs.
//
// A value is kept exactly as the user typed it: everything after the first '='
// up to the end of the line, blanks, quotes, ';' and further '=' included.
// Section and key names are matched without regard to case and surrounding
// blanks. Lines the program does not know (other sections, comments) are kept.
//
// Reading happens once, on construction; writes change the copy in memory, and
// Save() puts the whole file on disk in one step. A UTF-8 byte-order mark at the
// start of the file is skipped when reading and written back when saving.
class CProfileFile {
public:
    // Reads the file at `path`; a missing file is an empty profile. Anything
    // else that cannot be read (a FIFO, a device, a folder, a file larger than
    // 1 MB, a file without read permission) is refused: one line on standard
    // error, the profile reads as empty, and ReadRefused() is true.
    explicit CProfileFile(std::string path);

    const std::string& Path() const { return m_strPath; }

    // True when something stood at the path that could not be read as a profile
    // (a missing file is no refusal). The inputs restored from it are then the
    // defaults, not what the file holds: whoever saves them later must leave the
    // file alone, also when a new CProfileFile at that time happens to read it.
    bool ReadRefused() const { return m_bReadFailed; }

    // The stored text, or `defaultText` when the key or the section is missing.
    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view defaultText) const;
    // The stored number as its leading decimal digits (with an optional sign)
    // give it, 0 when the text holds none; `defaultValue` when the key is missing.
    int GetProfileInt(std::string_view section, std::string_view key, int defaultValue) const;

    void WriteProfileString(std::string_view section, std::string_view key, std::string_view value);
    void WriteProfileInt(std::string_view section, std::string_view key, int value);

    // Writes the profile atomically: a temporary file in the same directory is
    // written and flushed, then renamed over the old one, so a crash or a full
    // disk never leaves a broken or empty profile. Creates the directory when it
    // is missing. Returns false when the file could not be written; the file on
    // disk is then as it was. A profile that exists but could not be read is
    // never overwritten, as what it held would be lost. When the profile is a
    // link, the file it leads to is written and the link stays; a link into a
    // folder that does not exist is left alone (a line on standard error).
    // Temporary files of earlier saves that were killed half-way, older than
    // this process, are removed.
    bool Save() const;

private:
    std::optional<std::size_t> FindKeyLine(std::string_view section, std::string_view key) const;

    std::string m_strPath;
    std::vector<std::string> m_lines;
    bool m_bReadFailed = false;
    bool m_bByteOrderMark = false;
};

// Where the profile of a program lives: "<base name>.INI" in $XDG_CONFIG_HOME,
// or in "~/.config" when that variable is unset, empty or not an absolute path.
// `xdgConfigHome` and `home` are the environment's values (null when unset).
std::string ProfilePathFor(std::string_view programBaseName, const char* xdgConfigHome, const char* home);

// The same for the running process's environment.
std::string UserProfilePath(std::string_view programBaseName);
