// SPDX-License-Identifier: MIT
// The console itself (its buffers, the byte-order marks and UTF-16, the
// look-ahead kept across refills, the waits of console_posix.cpp) between
// the dialogue and descriptors that answer as the fuzzer chooses: reads and
// writes of any size, some interrupted (EINTR), some refused as by a
// non-blocking pipe (EAGAIN, then a wait, itself sometimes interrupted).
// The output must be the same, byte for byte and without an error, as when
// each read brings all that is asked for and each write takes it all.
//
// The input's first byte is the length of a schedule, those bytes follow,
// and the rest is standard input. The program links with the system calls
// wrapped (-Wl,--wrap): calls on the two descriptors below are answered
// here, any other goes to the system.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include <poll.h>
#include <unistd.h>

#include "dialogue/console.hpp"
#include "dialogue/cycle.hpp"
#include "fail.hpp"

extern "C" {
ssize_t __real_read(int fd, void* buffer, std::size_t size);
ssize_t __real_write(int fd, const void* data, std::size_t size);
int __real_poll(pollfd* fds, nfds_t count, int timeout);
}

namespace {

constexpr int fake_input = 1000;
constexpr int fake_output = 1001;

// How the next read or write is answered, from the schedule's
// bytes in turn (again from the first once all are used). A failure never
// follows a failure, so that every run ends.
class Schedule {
public:
    Schedule(std::string_view bytes) : bytes_(bytes) {}

    // How many bytes a read or a write of `asked` bytes takes, at most;
    // empty, with errno set, when it fails.
    std::optional<std::size_t> next(std::size_t asked)
    {
        if (bytes_.empty())
            return asked;
        const unsigned int byte = next_byte();
        const bool failed = failed_;
        failed_ = false;
        if (!failed && byte % 8 < 2) {
            failed_ = true;
            errno = byte % 8 == 0 ? EINTR : EAGAIN;
            return std::nullopt;
        }
        // 1 to 16 bytes, or 4 KiB to 64 KiB: whatever was asked, at most.
        const std::size_t n = byte >> 3;
        const std::size_t size = n < 16 ? n + 1 : (n - 15) * 4096;
        return size < asked ? size : asked;
    }

    // Whether a wait is interrupted; the one after it never is.
    bool wait_interrupted()
    {
        if (bytes_.empty())
            return false;
        const bool interrupted = !wait_interrupted_ && next_byte() % 8 == 0;
        wait_interrupted_ = interrupted;
        return interrupted;
    }

private:
    unsigned int next_byte() { return static_cast<unsigned char>(bytes_[next_++ % bytes_.size()]); }

    std::string_view bytes_;
    std::size_t next_ = 0;
    bool failed_ = false;
    bool wait_interrupted_ = false;
};

struct Descriptors {
    Schedule schedule;
    std::string_view input;
    std::string output;
};

Descriptors* descriptors = nullptr;

}  // namespace

extern "C" {

ssize_t __wrap_read(int fd, void* buffer, std::size_t size)
{
    if (fd != fake_input || !descriptors)
        return __real_read(fd, buffer, size);
    const std::optional<std::size_t> taken = descriptors->schedule.next(size);
    if (!taken)
        return -1;
    std::string_view& input = descriptors->input;
    const std::size_t size_read = *taken < input.size() ? *taken : input.size();
    std::memcpy(buffer, input.data(), size_read);
    input.remove_prefix(size_read);
    return static_cast<ssize_t>(size_read);
}

ssize_t __wrap_write(int fd, const void* data, std::size_t size)
{
    if (fd != fake_output || !descriptors)
        return __real_write(fd, data, size);
    const std::optional<std::size_t> taken = descriptors->schedule.next(size);
    if (!taken)
        return -1;
    descriptors->output.append(static_cast<const char*>(data), *taken);
    return static_cast<ssize_t>(*taken);
}

// A wait after EAGAIN: ready at once, or interrupted first.
int __wrap_poll(pollfd* fds, nfds_t count, int timeout)
{
    if (count != 1 || (fds[0].fd != fake_input && fds[0].fd != fake_output) || !descriptors)
        return __real_poll(fds, count, timeout);
    if (descriptors->schedule.wait_interrupted()) {
        errno = EINTR;
        return -1;
    }
    fds[0].revents = fds[0].events;
    return 1;
}

}  // extern "C"

namespace {

// The dialogue through the console on `input`, answered as `schedule` says.
std::string dialogue_through_console(std::string_view input, std::string_view schedule)
{
    Descriptors answering{Schedule(schedule), input, {}};
    descriptors = &answering;
    Console_output out(fake_output);
    Console_input in(fake_input, out);
    run_dialogue(in, out);
    const bool flushed = out.flush();
    descriptors = nullptr;
    if (!flushed || out.error() != 0)
        fail("a write failed", schedule);
    if (in.error() != 0)
        fail("a read failed", schedule);
    return std::move(answering.output);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.empty())
        return 0;
    const std::size_t schedule_size = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() < 1 + schedule_size)
        return 0;
    const std::string_view schedule = bytes.substr(1, schedule_size);
    const std::string_view input = bytes.substr(1 + schedule_size);
    if (dialogue_through_console(input, schedule) != dialogue_through_console(input, ""))
        fail("the output depends on how reads and writes were cut", input);
    return 0;
}
