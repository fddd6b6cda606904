#include "byte_streams.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

#include <poll.h>
#include <unistd.h>

std::size_t FileDescriptorInput::Read(char* buffer, std::size_t capacity, std::string& error) {
    for (;;) {
        const ssize_t got = ::read(m_fd, buffer, capacity);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // A non-blocking descriptor handed over by the caller: wait for data.
            pollfd ready{m_fd, POLLIN, 0};
            ::poll(&ready, 1, -1);
            continue;
        }
        error = std::strerror(errno);
        return 0;
    }
}

bool FileDescriptorInput::WouldWait() {
    pollfd ready{m_fd, POLLIN, 0};
    // Anything but "nothing has arrived yet" (data, end of input, an error) is
    // answered by the next Read without waiting.
    return ::poll(&ready, 1, 0) == 0;
}

bool FileDescriptorOutput::Write(std::string_view bytes, std::string& error) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(m_fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd ready{m_fd, POLLOUT, 0};
                ::poll(&ready, 1, -1);
                continue;
            }
            error = std::strerror(errno);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

bool FileDescriptorOutput::Flush(std::string&) { return true; }  // nothing is held back

std::size_t StreamInput::Read(char* buffer, std::size_t capacity, std::string& error) {
    m_in.read(buffer, static_cast<std::streamsize>(capacity));
    const auto got = static_cast<std::size_t>(m_in.gcount());
    if (got == 0 && m_in.bad()) error = "the input stream failed";
    return got;
}

bool StreamOutput::Write(std::string_view bytes, std::string& error) {
    m_out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (m_out) return true;
    error = "the output stream failed";
    return false;
}

bool StreamOutput::Flush(std::string& error) {
    m_out.flush();
    if (m_out) return true;
    error = "the output stream failed";
    return false;
}
