// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "calculation/figure.hpp"
#include "calculation/output.hpp"
#include "reading/input.hpp"

constexpr int standard_input = 0;
constexpr int standard_output = 1;

// One line on standard error: the program's name, what failed and, for an
// errno value `error` other than 0, why. Nothing else is ever written there.
void report_failure(const char* what, int error = 0);

// How standard input and standard output share a file, as `zelpomix < f
// >> f` makes them do. Whatever the program writes there, it would read
// back sooner or later as answers, and answer again, without end.
enum class Shared_file {
    none,
    unread_input,  // a file in which input remains at the current position
    input_at_end,  // a file in which nothing remains: a read would find only output
    same_pipe,     // one pipe or FIFO (`<>fifo >&0`, `> /dev/fd/0` in a pipeline)
};
Shared_file shared_file();

// Standard output, buffered. It is written out only when the buffer is
// full, when input is about to be waited for, and at exit: a person sees
// each prompt before the program waits, and piped batch input is not
// flushed once per prompt.
class Console_output final : public Output {
public:
    // The buffer starts small; the first time that it fills, output is
    // heavy, and into a pipe it then takes the pipe's size (enlarged first
    // where the system allows), so that each write fills the pipe.
    explicit Console_output(int fd) : fd_(fd), buffer_(small_buffer_) {}
    Console_output(const Console_output&) = delete;
    Console_output& operator=(const Console_output&) = delete;

    void write(std::string_view text) override
    {
        if (text.size() <= capacity_ - size_) {
            copy_text(buffer_ + size_, text);
            size_ += text.size();
        } else {
            write_beyond(text);
        }
    }

    // Formatted straight into the buffer.
    void write_figure(float value) override
    {
        if (capacity_ - size_ < figure_room)
            make_room();
        size_ = static_cast<std::size_t>(::write_figure(buffer_ + size_, value) - buffer_);
    }

    // False once any write has failed; later output is dropped.
    bool flush();

    // Flushes, then closes the descriptor: false if either failed, since
    // some file systems (NFS, SMB, FUSE) report a failed write only then.
    bool close();

    // errno of the write (or close) that failed, 0 while all is well.
    int error() const { return error_; }

    // How much is held before it is written out.
    std::size_t capacity() const { return capacity_; }

private:
    // What a pipe holds by default (16 pages), and as much as is written
    // into a file at a time; never less, however small the pipe.
    static constexpr std::size_t small_capacity = 1 << 16;

    // Copies `text` in 16-byte moves, the last one overlapping the one
    // before: a memcpy of a text of known length, in code that the
    // compiler judges cold, may become `rep movsb`, which takes long to
    // start for a text this short.
    static void copy_text(char* to, std::string_view text)
    {
        constexpr std::size_t block = 16;
        const std::size_t size = text.size();
        if (size < block) {
            std::memcpy(to, text.data(), size);
            return;
        }
        for (std::size_t at = 0; at + block < size; at += block)
            std::memcpy(to + at, text.data() + at, block);
        std::memcpy(to + size - block, text.data() + size - block, block);
    }

    // Writes out the buffer to make room for `text`.
    void write_beyond(std::string_view text);
    // Writes out the buffer, and takes the larger one the first time.
    void make_room();
    // Takes a buffer of the pipe's size, where output goes into a pipe that
    // holds more than the small buffer and memory allows it.
    void grow();

    int fd_;
    int error_ = 0;
    bool grown_ = false;
    std::size_t size_ = 0;
    std::size_t capacity_ = small_capacity;
    char* buffer_;
    std::unique_ptr<char[]> large_buffer_;
    char small_buffer_[small_capacity];
};

// Standard input, buffered. Input that starts with a byte-order mark is
// read in the encoding that the mark names: UTF-8 as it is, UTF-16 (as
// Windows PowerShell 5.1 and Notepad's "Unicode" save text) decoded as it
// comes, each code unit below 0x80 as that ASCII character and any other
// as one character that is neither white space nor part of a number.
class Console_input final : public Input {
public:
    // Reads `fd`, flushing `before_wait` before every wait for input.
    Console_input(int fd, Console_output& before_wait);

    // errno of the read that failed, 0 while all is well.
    int error() const { return error_; }

    // Takes input as ended now: the descriptor is never read.
    void stop_reading() { ended_ = true; }

private:
    static constexpr std::size_t capacity = 1 << 16;

    enum class Encoding { bytes, utf16_little_endian, utf16_big_endian };

    bool fill(std::size_t ahead) override;
    // At the very start of input: drops a byte-order mark (UTF-8's EF BB
    // BF, UTF-16's FF FE or FE FF) and reads on in the encoding it names.
    void take_byte_order_mark();
    // Appends what one read brings (decoded); false, with ended_ set, at
    // the end of input or on a failure.
    bool read_more();
    // Decodes the UTF-16 bytes from `from` to end_ in place, one byte for
    // each code unit, and sets end_ after the last; an odd byte at the end
    // waits in odd_byte_ for the rest of its code unit.
    void decode_utf16(std::size_t from);

    int fd_;
    Console_output& before_wait_;
    int error_ = 0;
    bool ended_ = false;
    bool at_start_ = true;
    Encoding encoding_ = Encoding::bytes;
    int odd_byte_ = -1;  // none
    char buffer_[capacity];
};
