// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "calculation/output.hpp"

constexpr int standard_input = 0;
constexpr int standard_output = 1;

// One line on standard error: the program's name, what failed and why
// (`error` is an errno value). Nothing else is ever written there.
void report_failure(const char* what, int error);

// Standard output, buffered. It is written out only when the buffer is
// full, when input is about to be waited for, and at exit: a person sees
// each prompt before the program waits, and piped batch input is not
// flushed once per prompt.
class Console_output final : public Output {
public:
    explicit Console_output(int fd) : fd_(fd) {}

    void write(std::string_view text) override
    {
        if (text.size() <= capacity - size_) {
            std::memcpy(buffer_ + size_, text.data(), text.size());
            size_ += text.size();
        } else {
            write_beyond(text);
        }
    }

    // False once any write has failed; later output is dropped.
    bool flush();

    // errno of the write that failed, 0 while all is well.
    int error() const { return error_; }

private:
    static constexpr std::size_t capacity = 1 << 16;

    // Writes out the buffer to make room for `text`.
    void write_beyond(std::string_view text);

    int fd_;
    int error_ = 0;
    std::size_t size_ = 0;
    char buffer_[capacity];
};

// Standard input, buffered, with a look-ahead of a few bytes so that a
// number's end can be found without consuming what follows it.
class Console_input {
public:
    // Reads `fd`, flushing `before_wait` before every wait for input.
    Console_input(int fd, Console_output& before_wait)
        : fd_(fd), before_wait_(&before_wait), next_(buffer_), end_(buffer_) {}

    // Reads the bytes given, which must outlive this object.
    explicit Console_input(std::string_view bytes)
        : next_(bytes.data()), end_(bytes.data() + bytes.size()) {}

    // The byte `ahead` places after the next one (a few places at most:
    // the look-ahead is kept when the buffer is refilled), or -1 when input
    // ends before it.
    int peek(std::size_t ahead = 0)
    {
        if (static_cast<std::size_t>(end_ - next_) > ahead)
            return static_cast<unsigned char>(next_[ahead]);
        return fill(ahead) ? static_cast<unsigned char>(next_[ahead]) : -1;
    }

    // Consumes the byte that the last peek(0) returned.
    void advance() { ++next_; }

    // Bytes at hand that are not consumed yet: for bytes given, all that
    // is left of them.
    std::size_t buffered() const { return static_cast<std::size_t>(end_ - next_); }

    // errno of the read that failed, 0 while all is well.
    int error() const { return error_; }

private:
    static constexpr std::size_t capacity = 1 << 16;

    bool fill(std::size_t ahead);

    int fd_ = -1;
    Console_output* before_wait_ = nullptr;
    int error_ = 0;
    bool ended_ = false;
    const char* next_;
    const char* end_;
    char buffer_[capacity];
};
