/*
 * Opens a path without blocking, keeps the descriptor only when fstat shows a regular file, and
 * switches it back to blocking reads. The constructor settles status and reason once. ReadAll and
 * ReleaseAsStream do nothing unless IsOpen. ReadRegularFile joins construction and ReadAll, and
 * prints one line on standard error for every refusal except a missing path.
 */
#include "readable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

std::string SystemErrorText(int error) { return std::error_code(error, std::generic_category()).message(); }

}  // namespace

CReadableFile::CReadableFile(const std::string& path) {
    // O_NONBLOCK makes the open of a FIFO return at once; O_NOCTTY keeps a
    // terminal found at the path from becoming the program's own.
    do {
        // A signal that arrives during the open makes it fail with EINTR, and the loop retries so
        // that this is not reported as an error.
        m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0) {
        // Saved at once, before any later call can overwrite errno.
        const int error = errno;
        m_status = error == ENOENT || error == ENOTDIR ? Status::Missing : Status::CannotOpen;
        if (m_status == Status::CannotOpen) m_strReason = SystemErrorText(error);
        return;
    }
    struct stat info {};
    if (::fstat(m_fd, &info) != 0) {
        m_status = Status::CannotOpen;
        m_strReason = SystemErrorText(errno);
    } else if (!S_ISREG(info.st_mode)) {
        m_status = Status::NotRegularFile;
        m_strReason = "not a regular file";
    } else {
        // A regular file never makes a read wait for long; the reads that follow
        // are the plain blocking ones that stdio and the JPEG decoder expect.
        const int flags = ::fcntl(m_fd, F_GETFL);
        if (flags != -1) ::fcntl(m_fd, F_SETFL, flags & ~O_NONBLOCK);
        m_status = Status::Open;
        return;
    }
    ::close(m_fd);
    m_fd = -1;
}

CReadableFile::~CReadableFile() {
    if (m_fd >= 0) ::close(m_fd);
}

bool CReadableFile::ReadAll(std::size_t maxBytes, std::string& text) {
    text.clear();
    if (!IsOpen()) return false;
    const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
    struct stat info {};
    // When fstat fails the size is unknown, and the check inside the read loop alone keeps the
    // cap.
    if (::fstat(m_fd, &info) == 0 && static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        m_strReason = tooLarge;
        return false;
    }
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            m_strReason = SystemErrorText(errno);
            text.clear();
            return false;
        }
        if (n == 0) return true;
        // Subtracting instead of adding cannot overflow, since text never holds more than maxBytes
        // at this point. With maxBytes 10, 8 bytes already read and a chunk of 3, the test is 3 >
        // 2, so the file is refused.
        if (static_cast<std::size_t>(n) > maxBytes - text.size()) {
            m_strReason = tooLarge;
            text.clear();
            return false;
        }
        text.append(chunk, static_cast<std::size_t>(n));
    }
}

std::FILE* CReadableFile::ReleaseAsStream() {
    if (!IsOpen()) return nullptr;
    std::FILE* const stream = ::fdopen(m_fd, "rb");
    // fdopen owns the descriptor only when it succeeds. On failure m_fd is kept, so the destructor
    // still closes it.
    if (stream != nullptr) m_fd = -1;
    return stream;
}

ReadFileResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& text,
                               const char* consequence) {
    CReadableFile file(path);
    if (file.GetStatus() == CReadableFile::Status::Missing) {
        text.clear();
        return ReadFileResult::Missing;
    }
    if (file.ReadAll(maxBytes, text)) return ReadFileResult::Read;
    std::fprintf(stderr, "%s: %s; %s\n", path.c_str(), file.Reason().c_str(), consequence);
    return ReadFileResult::Refused;
}
