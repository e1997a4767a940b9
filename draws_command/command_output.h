#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string_view>
#include <vector>

namespace zt {

// Writes all of `text` to the descriptor, again after an interruption; the
// errno of a write that failed (EIO for one that wrote nothing), or 0.
int WriteAll(int fd, std::string_view text);

// The standard output or standard error of the command: writes to a file
// descriptor in blocks and keeps the cause of the first write that failed,
// after which it writes nothing more and the stream over it goes bad. It
// neither retries a failed write nor tells anyone; FinishedStatus does.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd, std::size_t size = 64 * 1024);
    ~DescriptorBuffer() override;
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    // The errno of the first failed write; 0 while every write arrived.
    int Failure() const { return failure_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Drain();

    int fd_;
    std::vector<char> buffer_;
    int failure_ = 0;
};

// The command's exit status once everything it wrote is flushed: a write
// that did not arrive makes it 2, with the cause on standard error while that
// still takes it. A pipe whose reader has gone (`| head -n 1`) is no error,
// as for any filter whose reader stopped early.
int FinishedStatus(int status, std::ostream& out, const DescriptorBuffer& outBuffer, std::ostream& err,
                   const DescriptorBuffer& errBuffer);

}  // namespace zt
