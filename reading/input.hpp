// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

// Where answers come from: bytes at hand, with a look-ahead of a few bytes
// so that a number's end can be found without consuming what follows it.
// The program hands in its console; tests, the fuzzers, the benchmarks and
// the page's form hand in text. Only a refill is virtual, and it happens
// once per buffer, not once per byte.
class Input {
public:
    // The byte `ahead` places after the next one (a few places at most:
    // a refill keeps the look-ahead), or -1 when input ends before it.
    int peek(std::size_t ahead = 0)
    {
        if (buffered() > ahead)
            return static_cast<unsigned char>(next_[ahead]);
        return fill(ahead) ? static_cast<unsigned char>(next_[ahead]) : -1;
    }

    // Consumes the byte that the last peek(0) returned.
    void advance() { ++next_; }

    // Bytes at hand that are not consumed yet, and the first of them.
    std::size_t buffered() const { return static_cast<std::size_t>(end_ - next_); }
    const char* at_hand() const { return next_; }

    // Consumes `count` bytes at hand.
    void advance(std::size_t count) { next_ += count; }

protected:
    Input(const char* next, const char* end) : next_(next), end_(end) {}
    ~Input() = default;

    // Makes more than `ahead` bytes available from next_ on, keeping the
    // unconsumed ones; false when input ends first.
    virtual bool fill(std::size_t ahead) = 0;

    const char* next_;
    const char* end_;
};

// Bytes given, which must outlive this object; nothing follows them.
class Text_input final : public Input {
public:
    explicit Text_input(std::string_view bytes) : Input(bytes.data(), bytes.data() + bytes.size()) {}

private:
    bool fill(std::size_t) override { return false; }
};
