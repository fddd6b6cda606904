#include "profile_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "readable_file.h"

namespace {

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

std::string SystemErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Holds the lock of a folder for as long as it lives; where the file system
// knows no locks, it holds nothing.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder)
        : m_fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (m_fd < 0) return;
        while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_fd;
};

}  // namespace

CProfileFile::CProfileFile(std::string path) : m_strPath(std::move(path)) {
    std::string text;
    // Only a missing file is an empty profile; one that exists but cannot be read
    // must not be replaced by what little this run knows.
    const ReadFileResult read = ReadRegularFile(m_strPath, kMaxSettingsFileSize, text,
                                                "the profile is not read and will not be saved over");
    m_bReadFailed = read == ReadFileResult::Refused;
    if (read == ReadFileResult::Read) m_text = ProfileText(text);
}

CProfileFile::CProfileFile(std::string path, std::string_view text)
    : m_strPath(std::move(path)), m_text(text) {}

std::string CProfileFile::GetProfileString(std::string_view section, std::string_view key,
                                           std::string_view defaultText) const {
    return std::string(m_text.Value(section, key).value_or(defaultText));
}

int CProfileFile::GetProfileInt(std::string_view section, std::string_view key, int defaultValue) const {
    const auto value = m_text.Value(section, key);
    return value ? LeadingInteger(*value) : defaultValue;
}

void CProfileFile::WriteProfileString(std::string_view section, std::string_view key,
                                      std::string_view value) {
    m_text.Set(section, key, value);
    const std::pair<std::string, std::string> written(section, key);
    if (std::find(m_written.begin(), m_written.end(), written) == m_written.end())
        m_written.push_back(written);
}

void CProfileFile::WriteProfileInt(std::string_view section, std::string_view key, int value) {
    WriteProfileString(section, key, std::to_string(value));
}

std::string CProfileFile::MergedOnto(std::string_view onDisk) const {
    ProfileText merged(onDisk);
    for (const auto& [section, key] : m_written) merged.Set(section, key, *m_text.Value(section, key));
    return merged.Bytes();
}

bool CProfileFile::Save() {
    m_strSaveError.clear();
    if (m_bReadFailed) {
        m_strSaveError = "it could not be read when the program started, so it is not saved over";
        return false;
    }
    const std::optional<std::filesystem::path> found = SaveTarget(m_strPath);
    if (!found) {
        m_strSaveError = "the link cannot be followed";
        return false;
    }
    const std::filesystem::path& target = *found;
    std::error_code error;
    if (target == std::filesystem::path(m_strPath)) {
        if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
        if (error) {
            m_strSaveError = error.message();
            return false;
        }
    } else if (!std::filesystem::is_directory(FolderOf(target), error)) {
        // A link into a folder that is gone: the link is the user's, so it stays
        // as it is rather than being replaced by a file.
        m_strSaveError = "it links to " + target.string() + ", whose folder does not exist";
        return false;
    }
    return SaveTo(target);
}

bool CProfileFile::SaveTo(const std::filesystem::path& target) {
    // Another program saving the same profile waits for this save to end, so
    // that neither puts back what it read before the other one wrote.
    const FolderLock lock(FolderOf(target));
    RemoveStaleTemporaryFiles(target);

    std::string onDisk;
    CReadableFile file(m_strPath);
    if (file.GetStatus() != CReadableFile::Status::Missing && !file.ReadAll(kMaxSettingsFileSize, onDisk)) {
        m_strSaveError = file.Reason() + "; it is not saved over";
        return false;
    }
    std::string text = MergedOnto(onDisk);
    if (text.size() > kMaxSettingsFileSize) {
        m_strSaveError = "it would grow larger than " + std::to_string(kMaxSettingsFileSize) +
                         " bytes, more than a profile may hold";
        return false;
    }

    // The inputs are personal (wages, a birth date): a new profile is readable
    // by its owner only; a replaced one keeps the permissions it had.
    mode_t mode = S_IRUSR | S_IWUSR;
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) mode = old.st_mode & 07777;

    std::string temporary = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        m_strSaveError = SystemErrorText(errno);
        return false;
    }
    int failure = 0;
    if (::fchmod(fd, mode) != 0 || !WriteAll(fd, text) || ::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && std::rename(temporary.c_str(), target.c_str()) != 0) failure = errno;
    if (failure != 0) {
        ::unlink(temporary.c_str());
        m_strSaveError = SystemErrorText(failure);
        return false;
    }
    m_text = ProfileText(text);
    m_written.clear();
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
