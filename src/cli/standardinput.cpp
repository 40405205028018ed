/*
 * A stream buffer that refills one fixed buffer from the standard input descriptor with raw read
 * calls, keeping a failed read's reason so that failure and the end of text stay distinct.
 */
#include "cli/standardinput.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace vx::cli {

StandardInput::StandardInput() {
    setg(buffer_.data(), buffer_.data(), buffer_.data());
}

StandardInput::int_type StandardInput::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    // Once a read has failed, every later call reports the end without reading again.
    if (!error_.empty())
        return traits_type::eof();
    ssize_t n = 0;
    do {
        n = ::read(STDIN_FILENO, buffer_.data(), buffer_.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        error_ = std::string("cannot read the standard input: ") + std::strerror(errno);
        return traits_type::eof();
    }
    if (n == 0)
        return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
    return traits_type::to_int_type(*gptr());
}

} // namespace vx::cli
