// SPDX-License-Identifier: MIT
#include "reading/read_number.hpp"

#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "reading/decimal_number.hpp"

// Narrowing the double to float rounds and overflows as IEEE 754 defines.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);

namespace {

bool is_digit(int c) { return static_cast<unsigned int>(c - '0') < 10; }

// What separates answers: the C locale's white space, so that CRLF input
// reads as LF input, and the semicolon, which spreadsheets write between
// the cells of a row where the comma is the decimal separator
// ("1;3,5;0;220;12"). All below 64: one bit each.
bool is_separator(int c)
{
    constexpr std::uint64_t separators =
        1ULL << ' ' | 1ULL << '\t' | 1ULL << '\n' | 1ULL << '\v' | 1ULL << '\f' | 1ULL << '\r' | 1ULL << ';';
    return static_cast<unsigned int>(c) < 64 && (separators >> c & 1) != 0;
}

// Drops the rest of the line, its end included: LF, or a CR alone (old Mac
// files, a terminal in raw mode), so that what follows a CR is not lost.
// A CRLF leaves its LF, which the next read skips as white space.
void discard_line(Input& in)
{
    for (int c = in.peek(); c != -1; c = in.peek()) {
        in.advance();
        if (c == '\n' || c == '\r')
            return;
    }
}

Answer unreadable(Input& in)
{
    discard_line(in);
    return {Answer::Kind::unreadable, 0.0f, 0.0};
}

Answer number(bool negative, double magnitude)
{
    const double value = negative ? -magnitude : magnitude;
    return {Answer::Kind::number, static_cast<float>(value), value};
}

// The usual answer in one pass over the bytes at hand, with no check of
// their end on the way: a number after at most 8 separators, of at most 19
// digits (leading zeros counted too) and with an exponent of at most four,
// which Clinger's fast path makes exact. The grammar is read_number's
// below, and whatever else comes (a refill needed, an unreadable text, a
// long or far number) is left as it was, unconsumed, for that general
// path: false, and `answer` as it was.
bool read_short_number(Input& in, Answer& answer)
{
    // The scan reads at most 39 bytes from its start (8 separators, a sign,
    // 19 digits and the 20th that stops it, a point, a mark, its sign, 4
    // exponent digits and the 5th, and 2 after those). Near the end of
    // what is at hand it reads a copy padded with NULs, which no number
    // holds, and takes a number only if it and the 3 bytes after it that
    // decide where it ends (a mark, its sign, a digit) are all at hand.
    constexpr std::size_t reach = 64;
    const std::size_t at_hand = in.buffered();
    char padded[reach];
    const char* start = in.at_hand();
    if (at_hand < reach) {
        std::memcpy(padded, start, at_hand);
        std::memset(padded + at_hand, 0, reach - at_hand);
        start = padded;
    }
    const char* p = start;
    for (int separators = 0; is_separator(*p); ++p)
        if (++separators > 8)
            return false;
    // One digit and a separator, as the menu and the turns question are
    // answered: nothing more to look at, and the separator, which the next
    // read would skip, goes with it.
    if (is_digit(p[0]) && is_separator(p[1])) {
        const auto taken = static_cast<std::size_t>(p + 2 - start);
        if (taken > at_hand)
            return false;
        in.advance(taken);
        answer = number(false, p[0] - '0');
        return true;
    }
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;

    constexpr int most_digits = 19;  // as one integer below 10^19 < 2^64
    std::uint64_t digits = 0;
    int count = 0;
    const auto add_digits = [&] {
        const char* const first = p;
        for (; is_digit(p[0]) && is_digit(p[1]); p += 2) {  // two at a time
            if ((count += 2) > most_digits)
                return false;
            digits = digits * 100 + static_cast<std::uint64_t>((p[0] - '0') * 10 + (p[1] - '0'));
        }
        if (is_digit(*p)) {
            if (++count > most_digits)
                return false;
            digits = digits * 10 + static_cast<std::uint64_t>(*p++ - '0');
        }
        return p != first;
    };
    const bool integer_digits = add_digits();
    if (count > most_digits)
        return false;
    std::int64_t exponent = 0;
    if (*p == '.' || (*p == ',' && integer_digits && is_digit(p[1]))) {
        const char* const point = ++p;
        if (!add_digits() && (count > most_digits || !integer_digits))
            return false;
        exponent = point - p;
    } else if (!integer_digits) {
        return false;
    }
    if (*p == 'e' || *p == 'E') {
        const bool has_sign = p[1] == '+' || p[1] == '-';
        const char* q = p + (has_sign ? 2 : 1);
        if (is_digit(*q)) {
            const char* const exponent_start = q;
            std::int64_t written = 0;
            for (; is_digit(*q); ++q) {
                if (q - exponent_start == 4)
                    return false;  // a long exponent
                written = written * 10 + (*q - '0');
            }
            exponent += p[1] == '-' ? -written : written;
            p = q;
        }
    }
    if ((*p == '.' || *p == ',') && is_digit(p[1]))
        return false;  // glued to a point or a comma: unreadable
    const auto taken = static_cast<std::size_t>(p - start);
    if (taken + 3 > at_hand)
        return false;
    const std::optional<double> magnitude = digits == 0 ? 0.0 : fast_double(digits, exponent);
    if (!magnitude)
        return false;
    in.advance(taken);
    answer = number(negative, *magnitude);
    return true;
}

}  // namespace

Answer read_number(Input& in)
{
    if (Answer answer; read_short_number(in, answer))
        return answer;

    int c = in.peek();
    while (is_separator(c)) {
        in.advance();
        c = in.peek();
    }
    if (c == -1)
        return {Answer::Kind::end, 0.0f, 0.0};

    Decimal_number number;
    if (c == '+' || c == '-') {
        if (c == '-')
            number.set_negative();
        in.advance();
        c = in.peek();
    }
    bool has_digits = false;
    for (; is_digit(c); c = in.peek()) {
        number.add_integer_digit(static_cast<char>(c));
        has_digits = true;
        in.advance();
    }
    // Most Spanish-speaking countries write a decimal comma: a comma with
    // a digit on each side, where the point could stand, is one. Any other
    // comma ends the number, as any other byte does (but see below).
    if (c == '.' || (c == ',' && has_digits && is_digit(in.peek(1)))) {
        in.advance();
        for (c = in.peek(); is_digit(c); c = in.peek()) {
            number.add_fraction_digit(static_cast<char>(c));
            has_digits = true;
            in.advance();
        }
    }
    if (!has_digits)
        return unreadable(in);

    // An exponent mark counts only when digits follow it; otherwise it is
    // left, with its sign, for the next read.
    if (c == 'e' || c == 'E') {
        const int sign = in.peek(1);
        const bool has_sign = sign == '+' || sign == '-';
        if (is_digit(in.peek(has_sign ? 2 : 1))) {
            in.advance();
            if (has_sign) {
                if (sign == '-')
                    number.set_exponent_negative();
                in.advance();
            }
            for (c = in.peek(); is_digit(c); c = in.peek()) {
                number.add_exponent_digit(static_cast<char>(c));
                in.advance();
            }
        }
    }
    // A second point or comma with a digit after it makes the whole
    // malformed: "120.5.1", "1.000,5" (a thousands point) or "2.5e1.5" is
    // no number that anyone meant, and taking its first part would answer
    // this question and the next one wrongly.
    if ((c == '.' || c == ',') && is_digit(in.peek(1)))
        return unreadable(in);

    const double value = number.to_double();
    return {Answer::Kind::number, static_cast<float>(value), value};
}
