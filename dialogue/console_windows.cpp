// SPDX-License-Identifier: MIT
// The console on Windows: the C runtime's descriptors.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include <fcntl.h>
#include <io.h>
#include <winerror.h>

#include "dialogue/console.hpp"
#include "dialogue/console_system.hpp"

namespace {

// The most that one read or write asks for: the C runtime counts in
// unsigned int and answers in an int, and whatever is left follows in the
// next call.
unsigned int io_size(std::size_t size)
{
    return static_cast<unsigned int>(std::min<std::size_t>(size, INT_MAX));
}

// Why a write failed. The C runtime gives EINVAL for failures that it has
// no errno of its own for: a pipe whose reader has gone ("The pipe is
// being closed"), a full disk seen through some handles. The system's own
// code, which it keeps in _doserrno, says which.
int write_failure()
{
    if (errno != EINVAL)
        return errno;
    switch (_doserrno) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
    case ERROR_PIPE_NOT_CONNECTED:
        return EPIPE;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    default:
        return errno;
    }
}

}  // namespace

namespace console_system {

std::ptrdiff_t read_some(int fd, char* buffer, std::size_t capacity)
{
    return ::_read(fd, buffer, io_size(capacity));
}

std::ptrdiff_t write_some(int fd, const char* data, std::size_t size)
{
    const int written = ::_write(fd, data, io_size(size));
    if (written < 0)
        errno = write_failure();
    return written;
}

std::size_t enlarge_pipe(int, std::size_t) { return 0; }

// The C runtime reads in text mode, where byte 0x1A (Ctrl-Z) ends the
// input and CRLF becomes LF. In a file or a pipe that byte is as any other
// (the reader takes CR as white space); only at a console does Ctrl-Z then
// Enter still end the input, as Windows users expect.
void read_as_bytes(int fd)
{
    if (!::_isatty(fd))
        ::_setmode(fd, _O_BINARY);
}

int close(int fd) { return ::_close(fd); }

void write_error(std::string_view line)
{
    [[maybe_unused]] const auto ignored = ::_write(2, line.data(), io_size(line.size()));
}

}  // namespace console_system

// Windows gives every file the inode number 0, so files cannot be told
// apart this way.
Shared_file shared_file() { return Shared_file::none; }
