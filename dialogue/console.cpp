// SPDX-License-Identifier: MIT
#include "dialogue/console.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#elif !defined(_WIN32)
#include <poll.h>
#endif

namespace {

// The most that one read or write asks for: the C library answers in a
// ssize_t (Windows's C runtime counts in unsigned int and answers in an
// int), and whatever is left follows in the next call.
#ifdef _WIN32
using io_count = unsigned int;
constexpr std::size_t io_limit = INT_MAX;
#else
using io_count = std::size_t;
constexpr std::size_t io_limit = SSIZE_MAX;
#endif

io_count io_size(std::size_t size) { return static_cast<io_count>(std::min(size, io_limit)); }

#ifdef __EMSCRIPTEN__
// In a web page the terminal on the page is the console: output goes to
// it as written, and a read suspends the program until a line is typed
// there. The page supplies both functions.
EM_JS(void, write_to_page, (const char* data, std::size_t size),
      { Module.zelpomixWrite(HEAPU8.slice(data, data + size)); });
EM_ASYNC_JS(int, read_from_page, (char* buffer, std::size_t capacity), {
    const bytes = await Module.zelpomixRead(capacity);
    HEAPU8.set(bytes, buffer);
    return bytes.length;
});

ssize_t write_some(int, const char* data, std::size_t size)
{
    write_to_page(data, size);
    return static_cast<ssize_t>(size);
}

ssize_t read_some(int, char* buffer, std::size_t capacity) { return read_from_page(buffer, capacity); }
#elif defined(_WIN32)
ssize_t write_some(int fd, const char* data, std::size_t size) { return ::write(fd, data, io_size(size)); }
ssize_t read_some(int fd, char* buffer, std::size_t capacity)
{
    return ::read(fd, buffer, io_size(capacity));
}
#else
// Whether a read or write that has just failed may be tried again. A
// descriptor that another program made non-blocking (an event loop, a
// parent sharing its pipe) refuses with EAGAIN instead of waiting: wait for
// it here, as a blocking one would. Any other failure stands, and so does a
// failing wait, with its errno.
bool waited_for(int fd, short event)
{
    if (errno != EAGAIN && errno != EWOULDBLOCK)
        return false;
    pollfd ready{fd, event, 0};
    return ::poll(&ready, 1, -1) >= 0 || errno == EINTR;
}

ssize_t write_some(int fd, const char* data, std::size_t size)
{
    ssize_t written;
    while ((written = ::write(fd, data, io_size(size))) < 0 && waited_for(fd, POLLOUT)) {
    }
    return written;
}

ssize_t read_some(int fd, char* buffer, std::size_t capacity)
{
    ssize_t got;
    while ((got = ::read(fd, buffer, io_size(capacity))) < 0 && waited_for(fd, POLLIN)) {
    }
    return got;
}
#endif

// Into a pipe, a buffer of the pipe's size fills it with each write, so the
// program and its reader take turns once per pipeful. 1 MiB is the most
// that an unprivileged process may ask for by default (fs.pipe-max-size);
// where it is refused, the pipe keeps its size. Never below 64 KiB, so
// nothing is written out more often than into a file; never above 1 MiB,
// however large someone made the pipe.
constexpr std::size_t smallest_buffer = 1 << 16;

std::size_t output_buffer_size([[maybe_unused]] int fd)
{
#if defined(F_SETPIPE_SZ) && !defined(__EMSCRIPTEN__)
    constexpr std::size_t largest_buffer = 1 << 20;
    ::fcntl(fd, F_SETPIPE_SZ, static_cast<int>(largest_buffer));
    const int pipe_size = ::fcntl(fd, F_GETPIPE_SZ);  // fails where fd is no pipe
    if (pipe_size > 0)
        return std::clamp(static_cast<std::size_t>(pipe_size), smallest_buffer, largest_buffer);
#endif
    return smallest_buffer;
}

}  // namespace

void report_failure(const char* what, int error)
{
    std::string line = std::string("zelpomix: ") + what;
    if (error != 0)
        line.append(": ").append(std::strerror(error));
    line += '\n';
    [[maybe_unused]] const auto ignored = ::write(2, line.data(), io_size(line.size()));
}

#if defined(_WIN32) || defined(__EMSCRIPTEN__)
// Windows gives every file the inode number 0, so files cannot be told
// apart this way; in a page there are no files.
Shared_file shared_file() { return Shared_file::none; }
#else
Shared_file shared_file()
{
    struct stat input {};
    struct stat output {};
    if (::fstat(standard_input, &input) != 0 || ::fstat(standard_output, &output) != 0
        || !S_ISREG(input.st_mode) || input.st_dev != output.st_dev || input.st_ino != output.st_ino)
        return Shared_file::none;
    // Anything written there is read back once reading reaches it.
    const off_t position = ::lseek(standard_input, 0, SEEK_CUR);
    return position < input.st_size ? Shared_file::unread_input : Shared_file::input_at_end;
}
#endif

Console_output::Console_output(int fd)
        : fd_(fd), capacity_(output_buffer_size(fd)), buffer_(new char[capacity_])
{
}

void Console_output::write_beyond(std::string_view text)
{
    // Larger than the whole buffer cannot happen with the dialogue's texts,
    // but must not overflow either.
    while (!text.empty()) {
        flush();
        const std::size_t part = std::min(text.size(), capacity_);
        std::memcpy(buffer_.get(), text.data(), part);
        size_ = part;
        text.remove_prefix(part);
    }
}

bool Console_output::flush()
{
    const char* at = buffer_.get();
    const char* const end = at + size_;
    size_ = 0;
    while (error_ == 0 && at < end) {
        const ssize_t written = write_some(fd_, at, static_cast<std::size_t>(end - at));
        if (written >= 0)
            at += written;
        else if (errno != EINTR)
            error_ = errno;
    }
    return error_ == 0;
}

bool Console_input::fill(std::size_t ahead)
{
    if (ended_)
        return false;
    // Keep the unconsumed look-ahead bytes at the front of the buffer.
    const std::size_t kept = buffered();
    std::memmove(buffer_, next_, kept);
    next_ = buffer_;
    end_ = buffer_ + kept;
    if (at_start_) {
        at_start_ = false;
        skip_byte_order_mark();
    }
    while (buffered() <= ahead) {
        if (ended_ || !read_more())
            return false;
    }
    return true;
}

void Console_input::skip_byte_order_mark()
{
    // Editors that save "UTF-8 with BOM" (Notepad, Excel) put it before the
    // first answer. A pipe may bring it a byte at a time: read on while what
    // came may still be its beginning.
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    while (buffered() < mark.size() && mark.starts_with(std::string_view(next_, buffered())) && read_more()) {
    }
    if (std::string_view(next_, buffered()).starts_with(mark))
        next_ += mark.size();
}

bool Console_input::read_more()
{
    for (;;) {
        // Whatever was asked must be visible before the wait; and once
        // output is lost there is nobody left to answer.
        if (!before_wait_.flush()) {
            ended_ = true;
            return false;
        }
        const std::size_t filled = static_cast<std::size_t>(end_ - buffer_);
        const ssize_t got = read_some(fd_, buffer_ + filled, capacity - filled);
        if (got > 0) {
            end_ += got;
            return true;
        }
        if (got == 0 || errno != EINTR) {
            if (got < 0)
                error_ = errno;
            ended_ = true;
            return false;
        }
    }
}
