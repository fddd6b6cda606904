#include "program_env.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "decimal_separator.h"
#include "regional_separators.h"

CProgramEnv::CProgramEnv() : m_strProgramDir(GetProgramDir()), m_strDataDir(DataDirOf(m_strProgramDir)) {
    m_szDateSep[0] = UserDateSeparator();
    m_szDecimalSep[0] = UserDecimalSeparator();
    m_szTimeSep[0] = UserTimeSeparator();
}

std::string GetProgramDir() {
    std::error_code error;
    // The kernel's link names the program file itself, whatever links led to it.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return ProgramDirOf(program.string());
}

std::string ProgramDirOf(std::string_view programPath) {
    const std::size_t slash = programPath.rfind('/');
    if (slash == std::string_view::npos) return {};
    return std::string(programPath.substr(0, slash + 1));
}

std::string DataDirOf(const std::string& programDir) {
    if (programDir.empty()) return {};
    const std::filesystem::path installed =
        (std::filesystem::path(programDir) / ".." / "share" / "lohmira").lexically_normal();
    std::error_code error;
    if (!std::filesystem::is_directory(installed, error)) return programDir;
    std::string directory = installed.string();
    AddBackslash(directory);
    return directory;
}

void AddBackslash(std::string& path) {
    if (path.empty()) return;
    const std::size_t last = path.find_last_not_of('/');
    path.erase(last == std::string::npos ? 0 : last + 1);
    path += '/';
}

bool FileExists(const char* name) {
    // No length of its own: whatever path the system resolves counts.
    return name != nullptr && access(name, F_OK) == 0;
}
