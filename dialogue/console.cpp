// SPDX-License-Identifier: MIT
// The console's buffering, the same on every platform; the system calls
// behind it are in the platform's own file (console_system.hpp).
#include "dialogue/console.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "dialogue/console_system.hpp"

namespace {

// Into a pipe, a buffer of the pipe's size fills it with each write, so the
// program and its reader take turns once per pipeful. 1 MiB is the most
// that an unprivileged process may ask for by default (fs.pipe-max-size);
// where it is refused, the pipe keeps its size. Never above 1 MiB, however
// large someone made the pipe. The pipe's pages count against its user's
// quota (fs.pipe-user-pages-soft): an instance that only waits at the menu
// never asks for more.
constexpr std::size_t largest_buffer = 1 << 20;

}  // namespace

void report_failure(const char* what, int error)
{
    std::string line = std::string("zelpomix: ") + what;
    if (error != 0)
        line.append(": ").append(std::strerror(error));
    line += '\n';
    console_system::write_error(line);
}

void Console_output::write_beyond(std::string_view text)
{
    // Larger than the whole buffer cannot happen with the dialogue's texts,
    // but must not overflow either.
    while (!text.empty()) {
        make_room();
        const std::size_t part = std::min(text.size(), capacity_);
        std::memcpy(buffer_, text.data(), part);
        size_ = part;
        text.remove_prefix(part);
    }
}

void Console_output::make_room()
{
    flush();
    if (!grown_) {
        grown_ = true;
        grow();
    }
}

void Console_output::grow()
{
    const std::size_t wanted = std::min(console_system::enlarge_pipe(fd_, largest_buffer), largest_buffer);
    if (wanted <= capacity_)
        return;
    // Where memory is short (`ulimit -v`), the small buffer goes on: the
    // output is the same, in more writes.
    large_buffer_.reset(new (std::nothrow) char[wanted]);
    if (large_buffer_) {
        buffer_ = large_buffer_.get();
        capacity_ = wanted;
    }
}

bool Console_output::flush()
{
    const char* at = buffer_;
    const char* const end = at + size_;
    size_ = 0;
    while (error_ == 0 && at < end) {
        const std::ptrdiff_t written =
            console_system::write_some(fd_, at, static_cast<std::size_t>(end - at));
        if (written > 0)
            at += written;
        else if (written == 0)
            error_ = ENOSPC;  // nothing taken, and nothing would be: as a full disk
        else if (errno != EINTR)
            error_ = errno;
    }
    return error_ == 0;
}

bool Console_output::close()
{
    if (!flush())
        return false;
    if (console_system::close(fd_) != 0)
        error_ = errno;
    return error_ == 0;
}

Console_input::Console_input(int fd, Console_output& before_wait)
        : Input(buffer_, buffer_), fd_(fd), before_wait_(before_wait)
{
    console_system::read_as_bytes(fd);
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
        take_byte_order_mark();
    }
    while (buffered() <= ahead) {
        if (ended_ || !read_more())
            return false;
    }
    return true;
}

void Console_input::take_byte_order_mark()
{
    // Editors put one before the first answer: "UTF-8 with BOM" (Notepad,
    // Excel), "Unicode" (Notepad, PowerShell 5.1's >). No mark begins
    // another, and a pipe may bring one a byte at a time: read on while
    // what came is the beginning of one.
    struct Mark {
        std::string_view bytes;
        Encoding encoding;
    };
    constexpr Mark marks[] = {
        {"\xEF\xBB\xBF", Encoding::bytes},
        {"\xFF\xFE", Encoding::utf16_little_endian},
        {"\xFE\xFF", Encoding::utf16_big_endian},
    };
    for (;;) {
        const std::string_view start(next_, buffered());
        bool may_come = false;
        for (const Mark& mark : marks) {
            if (start.starts_with(mark.bytes)) {
                next_ += mark.bytes.size();
                encoding_ = mark.encoding;
                if (encoding_ != Encoding::bytes)
                    decode_utf16(static_cast<std::size_t>(next_ - buffer_));
                return;
            }
            may_come |= mark.bytes.starts_with(start);
        }
        if (!may_come || !read_more())
            return;
    }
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
        const std::ptrdiff_t got = console_system::read_some(fd_, buffer_ + filled, capacity - filled);
        if (got > 0) {
            end_ += got;
            if (encoding_ == Encoding::bytes)
                return true;
            decode_utf16(filled);
            if (end_ > buffer_ + filled)
                return true;
            continue;  // half a code unit came: read its other half
        }
        if (got == 0 || errno != EINTR) {
            if (got < 0)
                error_ = errno;
            ended_ = true;
            return false;
        }
    }
}

void Console_input::decode_utf16(std::size_t from)
{
    const bool little_endian = encoding_ == Encoding::utf16_little_endian;
    // Each code unit of two bytes becomes one, in place: what is written
    // never passes what is still to be read.
    const char* in = buffer_ + from;
    char* out = buffer_ + from;
    for (; in < end_; ++in) {
        const unsigned int byte = static_cast<unsigned char>(*in);
        if (odd_byte_ < 0) {
            odd_byte_ = static_cast<int>(byte);
            continue;
        }
        const auto first = static_cast<unsigned int>(odd_byte_);
        odd_byte_ = -1;
        const unsigned int unit = little_endian ? first | byte << 8 : first << 8 | byte;
        // A stand-in for every character outside ASCII: none of them is
        // white space or part of a number, and neither is this.
        *out++ = unit < 0x80 ? static_cast<char>(unit) : '?';
    }
    end_ = out;
}
