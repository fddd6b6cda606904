#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

// Where the tools read their requests from and write their answers to: the
// process's standard input and output, or streams a test hands in. Failures
// are reported with the system's reason rather than thrown.

class InputBytes {
public:
    virtual ~InputBytes() = default;
    // Reads up to `capacity` bytes as soon as some are there; 0 at the end of the
    // input. On failure returns 0 and `error` says why.
    virtual std::size_t Read(char* buffer, std::size_t capacity, std::string& error) = 0;
    // Whether the next Read would have to wait for the writer, so that answers
    // already computed should go out first.
    virtual bool WouldWait() { return false; }
};

class OutputBytes {
public:
    virtual ~OutputBytes() = default;
    // Writes all of `bytes`, or says why not.
    virtual bool Write(std::string_view bytes, std::string& error) = 0;
    // Hands everything written so far on to the reader.
    virtual bool Flush(std::string& error) = 0;
};

// A file descriptor as it is: reads return what has arrived, writes go out at once.
class FileDescriptorInput final : public InputBytes {
public:
    explicit FileDescriptorInput(int fd) : m_fd(fd) {}
    std::size_t Read(char* buffer, std::size_t capacity, std::string& error) override;
    bool WouldWait() override;

private:
    int m_fd;
};

class FileDescriptorOutput final : public OutputBytes {
public:
    explicit FileDescriptorOutput(int fd) : m_fd(fd) {}
    bool Write(std::string_view bytes, std::string& error) override;
    bool Flush(std::string& error) override;

private:
    int m_fd;
};

// Standard streams, for tests and for callers that already hold a stream.
class StreamInput final : public InputBytes {
public:
    explicit StreamInput(std::istream& in) : m_in(in) {}
    std::size_t Read(char* buffer, std::size_t capacity, std::string& error) override;

private:
    std::istream& m_in;
};

class StreamOutput final : public OutputBytes {
public:
    explicit StreamOutput(std::ostream& out) : m_out(out) {}
    bool Write(std::string_view bytes, std::string& error) override;
    bool Flush(std::string& error) override;

private:
    std::ostream& m_out;
};
