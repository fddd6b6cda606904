#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// A file the program reads (the profile, the banner list, a picture) may be
// whatever a user or another program put at its path. It is opened without
// waiting, since a FIFO without a writer would hold the open for ever; it is not
// handed on to programs that this one starts; and it is read only when it is a
// regular file: a FIFO, a device (/dev/zero never ends), a socket or a folder
// counts as unreadable.
class CReadableFile {
public:
    enum class Status {
        Open,            // a regular file, open for reading
        Missing,         // nothing at the path (also a link that leads nowhere)
        CannotOpen,      // something there that could not be opened (Reason() says why)
        NotRegularFile,  // a FIFO, a device, a socket or a folder: not opened for reading
    };

    explicit CReadableFile(const std::string& path);
    ~CReadableFile();
    CReadableFile(const CReadableFile&) = delete;
    CReadableFile& operator=(const CReadableFile&) = delete;

    Status GetStatus() const { return m_status; }
    bool IsOpen() const { return m_status == Status::Open; }
    // Why the file was not opened or not read, in a few words: "not a regular
    // file", "larger than 1048576 bytes", or the system's text for the error.
    const std::string& Reason() const { return m_strReason; }

    // Reads the whole file into `text`, which is replaced. False, with the reason
    // set, when the file is not open, cannot be read, or holds more than
    // `maxBytes` (a file that grows while it is read is caught as well).
    bool ReadAll(std::size_t maxBytes, std::string& text);

    // Hands the open file over as a stdio stream, which then owns it; null when
    // the file is not open.
    std::FILE* ReleaseAsStream();

private:
    int m_fd = -1;
    Status m_status = Status::Missing;
    std::string m_strReason;
};

// The largest profile or banner list the program reads: real ones hold a few
// hundred bytes, and a larger file is a mistake or an attack that would fill the
// memory.
inline constexpr std::size_t kMaxSettingsFileSize = std::size_t{1} << 20;

enum class ReadFileResult { Read, Missing, Refused };

// Reads the regular file at `path` of at most `maxBytes` into `text`. Missing when
// nothing is at the path (no message); Refused for anything else that is not read,
// after one line on standard error: "<path>: <reason>; <consequence>".
ReadFileResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& text,
                               const char* consequence);
