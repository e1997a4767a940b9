#include "draws_command/command_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "draws_command/command_support.h"

namespace zt {

DescriptorBuffer::DescriptorBuffer(int fd, std::size_t size) : fd_(fd), buffer_(size > 0 ? size : 1) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorBuffer::~DescriptorBuffer() { Drain(); }

int WriteAll(int fd, std::string_view text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t result = ::write(fd, text.data() + written, text.size() - written);
        if (result < 0 && errno == EINTR) continue;
        if (result < 0) return errno;
        if (result == 0) return EIO;
        written += static_cast<std::size_t>(result);
    }
    return 0;
}

bool DescriptorBuffer::Drain() {
    if (failure_ == 0) failure_ = WriteAll(fd_, {pbase(), static_cast<std::size_t>(pptr() - pbase())});
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return failure_ == 0;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int DescriptorBuffer::sync() { return Drain() ? 0 : -1; }

int FinishedStatus(int status, std::ostream& out, const DescriptorBuffer& outBuffer, std::ostream& err,
                   const DescriptorBuffer& errBuffer) {
    out.flush();
    const int outFailure = outBuffer.Failure();
    if (outFailure != 0 && outFailure != EPIPE) {
        err << kCommandName << ": standard output could not be written: " << std::strerror(outFailure)
            << ". What was to be written there did not all arrive.\n";
        status = 2;
    }
    err.flush();
    const int errFailure = errBuffer.Failure();
    if (errFailure != 0 && errFailure != EPIPE) status = 2;
    return status;
}

}  // namespace zt
