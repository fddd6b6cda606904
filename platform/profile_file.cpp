#include "profile_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "readable_file.h"

namespace {

std::string_view TrimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The section a "[name]" line opens, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') return std::nullopt;
    return TrimBlanks(trimmed.substr(1, trimmed.size() - 2));
}

std::string_view KeyOf(std::string_view line) {
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : TrimBlanks(line.substr(0, equals));
}

std::string_view ValueOf(std::string_view line) { return line.substr(line.find('=') + 1); }

// A line break inside a value would end it early and turn its rest into a line
// of its own; a one-line field never holds one, so it is shown as a blank.
std::string OneLine(std::string_view value) {
    std::string line(value);
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return line;
}

int LeadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1;  // saturate, no overflow
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// A text editor may start the file with a UTF-8 byte-order mark; it is no part
// of the first line, and a save puts it back.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// More links in a row than the system itself follows mean a circle.
constexpr int kMaxLinkHops = 40;

// The file a save must replace: the profile itself or, when that is a link, the
// file the links lead to, also when it does not exist yet, so that a profile
// kept elsewhere and linked into the configuration folder stays linked. Nothing
// when a link cannot be read or the links go round in a circle.
std::optional<std::filesystem::path> SaveTarget(const std::string& path) {
    std::filesystem::path current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(current, error);
        if (error) return std::nullopt;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return std::nullopt;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The moment this process started, on the clock that stamps files. Taken while
// the program's statics are set up, before anything is saved.
const timespec kProcessStart = [] {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}();

bool BeforeProcessStart(const timespec& time) {
    return time.tv_sec < kProcessStart.tv_sec ||
           (time.tv_sec == kProcessStart.tv_sec && time.tv_nsec < kProcessStart.tv_nsec);
}

// The name mkstemp gives a save's temporary file: the hidden profile name, a
// dot and six letters or digits.
bool IsTemporaryNameOf(std::string_view name, std::string_view profileName) {
    constexpr std::size_t kUniquePart = 6;
    if (name.size() != 1 + profileName.size() + 1 + kUniquePart || name[0] != '.' ||
        name.substr(1, profileName.size()) != profileName || name[1 + profileName.size()] != '.')
        return false;
    for (const char c : name.substr(name.size() - kUniquePart)) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

// A save that was killed between writing its temporary file and renaming it
// leaves that file behind, as large as the profile. Such files of this profile
// that were written before this process started belong to no save in progress
// and go; a younger one may be another running program's save and stays.
void RemoveStaleTemporaryFiles(const std::filesystem::path& target) {
    const std::string profileName = target.filename().string();
    std::error_code error;
    for (std::filesystem::directory_iterator entry(FolderOf(target), error), end; !error && entry != end;
         entry.increment(error)) {
        if (!IsTemporaryNameOf(entry->path().filename().string(), profileName)) continue;
        struct stat info {};
        if (::lstat(entry->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid() || !BeforeProcessStart(info.st_mtim))
            continue;
        ::unlink(entry->path().c_str());
    }
}

}  // namespace

CProfileFile::CProfileFile(std::string path) : m_strPath(std::move(path)) {
    std::string text;
    // Only a missing file is an empty profile; one that exists but cannot be read
    // must not be replaced by what little this run knows.
    const ReadFileResult read = ReadRegularFile(m_strPath, kMaxSettingsFileSize, text,
                                                "the profile is not read and will not be saved over");
    m_bReadFailed = read == ReadFileResult::Refused;
    if (read != ReadFileResult::Read) return;

    std::string_view rest = text;
    if (rest.starts_with(kByteOrderMark)) {
        m_bByteOrderMark = true;
        rest.remove_prefix(kByteOrderMark.size());
    }
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        m_lines.emplace_back(line);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    }
}

std::optional<std::size_t> CProfileFile::FindKeyLine(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (const auto name = SectionName(m_lines[i])) {
            inSection = EqualsIgnoringCase(*name, section);
        } else if (inSection && EqualsIgnoringCase(KeyOf(m_lines[i]), key) && !KeyOf(m_lines[i]).empty()) {
            return i;
        }
    }
    return std::nullopt;
}

std::string CProfileFile::GetProfileString(std::string_view section, std::string_view key,
                                           std::string_view defaultText) const {
    const auto line = FindKeyLine(section, key);
    return std::string(line ? ValueOf(m_lines[*line]) : defaultText);
}

int CProfileFile::GetProfileInt(std::string_view section, std::string_view key, int defaultValue) const {
    const auto line = FindKeyLine(section, key);
    return line ? LeadingInteger(ValueOf(m_lines[*line])) : defaultValue;
}

void CProfileFile::WriteProfileString(std::string_view section, std::string_view key,
                                      std::string_view value) {
    std::string newLine = std::string(key) + "=" + OneLine(value);
    if (const auto line = FindKeyLine(section, key)) {
        m_lines[*line] = std::move(newLine);
        return;
    }
    // A new key goes behind the last key of its section, or into a new section
    // at the end of the file.
    std::optional<std::size_t> insertAt;
    bool inSection = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (const auto name = SectionName(m_lines[i])) {
            inSection = EqualsIgnoringCase(*name, section);
            if (inSection) insertAt = i + 1;
        } else if (inSection && !TrimBlanks(m_lines[i]).empty()) {
            insertAt = i + 1;
        }
    }
    if (!insertAt) {
        m_lines.push_back("[" + std::string(section) + "]");
        insertAt = m_lines.size();
    }
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(*insertAt), std::move(newLine));
}

void CProfileFile::WriteProfileInt(std::string_view section, std::string_view key, int value) {
    WriteProfileString(section, key, std::to_string(value));
}

bool CProfileFile::Save() const {
    if (m_bReadFailed) return false;

    const std::optional<std::filesystem::path> found = SaveTarget(m_strPath);
    if (!found) {
        std::fprintf(stderr, "%s: the link cannot be followed; the profile is not saved\n",
                     m_strPath.c_str());
        return false;
    }
    const std::filesystem::path& target = *found;
    std::error_code error;
    if (target == std::filesystem::path(m_strPath)) {
        if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    } else if (!std::filesystem::is_directory(FolderOf(target), error)) {
        // A link into a folder that is gone: the link is the user's, so it stays
        // as it is rather than being replaced by a file.
        std::fprintf(stderr, "%s: links to %s, whose folder does not exist; the profile is not saved\n",
                     m_strPath.c_str(), target.c_str());
        return false;
    }
    RemoveStaleTemporaryFiles(target);

    std::string text(m_bByteOrderMark ? kByteOrderMark : std::string_view());
    for (const std::string& line : m_lines) text += line + "\n";

    // The inputs are personal (wages, a birth date): a new profile is readable
    // by its owner only; a replaced one keeps the permissions it had.
    mode_t mode = S_IRUSR | S_IWUSR;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) mode = old.st_mode & 07777;

    std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    const bool written = ::fchmod(fd, mode) == 0 && WriteAll(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

std::string ProfilePathFor(std::string_view programBaseName, const char* xdgConfigHome, const char* home) {
    std::string directory;
    if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
        directory = xdgConfigHome;
    } else {
        directory = home != nullptr ? home : "";
        directory += "/.config";
    }
    return directory + "/" + std::string(programBaseName) + ".INI";
}

std::string UserProfilePath(std::string_view programBaseName) {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    return ProfilePathFor(programBaseName, std::getenv("XDG_CONFIG_HOME"), home);
}
