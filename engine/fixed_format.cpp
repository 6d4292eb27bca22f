#include "fixed_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace tarne {
namespace {

// Writes `field` right-aligned in `width` characters, or asterisks when it
// does not fit. Returns the number of characters written (always `width`).
std::size_t asterisks(char* out, int width) {
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    std::memset(out, '*', w);
    return w;
}

std::size_t right_align(char* out, const char* field, std::size_t n, int width) {
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    if (n > w) return asterisks(out, width);
    std::memset(out, ' ', w - n);
    std::memcpy(out + (w - n), field, n);
    return w;
}

// Removes the optional leading zero of "0.xx" / "-0.xx" when the field is
// one character too narrow for it, as fixed-column output does.
std::size_t drop_leading_zero(char* s, std::size_t n) {
    const std::size_t at = (s[0] == '-') ? 1 : 0;
    if (n > at + 1 && s[at] == '0' && s[at + 1] == '.') {
        std::memmove(s + at, s + at + 1, n - at - 1);
        return n - 1;
    }
    return n;
}

// Powers of ten held exactly in a double.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kIntegerPowersOfTen[] = {1ULL,
                                                 10ULL,
                                                 100ULL,
                                                 1000ULL,
                                                 10000ULL,
                                                 100000ULL,
                                                 1000000ULL,
                                                 10000000ULL,
                                                 100000000ULL,
                                                 1000000000ULL,
                                                 10000000000ULL,
                                                 100000000000ULL,
                                                 1000000000000ULL,
                                                 10000000000000ULL,
                                                 100000000000000ULL,
                                                 1000000000000000ULL};
constexpr double kFastLimit = 1e15;  // scaled values below this round in 64-bit integers

// The nearest integer to the exact value that `x` approximates, when `x`
// came from one correctly rounded multiplication or division (so it lies
// within half a unit in its last place of the exact value) and is far
// enough from a tie that the error cannot change the rounding. False when
// in doubt: the caller then takes the exact conversion.
bool round_clearly(double x, std::uint64_t& rounded) {
    const double whole = std::floor(x);
    const double fraction = x - whole;  // exact
    if (std::fabs(fraction - 0.5) <= x * 0x1p-49 + 0x1p-60) return false;
    rounded = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    return true;
}

// Writes the digits of `v` (fewer than 20) and returns the position after them.
char* write_digits(char* s, std::uint64_t v) {
    char reversed[20];
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    while (n > 0) *s++ = reversed[--n];
    return s;
}

// to_chars(value, fixed, decimals) for the common case without its cost;
// returns the length, or 0 when the exact conversion must decide.
std::size_t fixed_fast(char* s, double value, int decimals) {
    const double magnitude = std::fabs(value);
    if (decimals > 15) return 0;
    const double x = magnitude * kPowersOfTen[decimals];
    if (!(x < kFastLimit)) return 0;
    std::uint64_t rounded = 0;
    if (!round_clearly(x, rounded)) return 0;
    char* p = s;
    if (value < 0.0 && rounded != 0) *p++ = '-';  // a value rounding to zero has no sign
    const std::uint64_t unit = kIntegerPowersOfTen[decimals];
    p = write_digits(p, rounded / unit);
    if (decimals > 0) {
        *p++ = '.';
        std::uint64_t fraction = rounded % unit;
        for (int i = decimals - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        p += decimals;
    }
    return static_cast<std::size_t>(p - s);
}

// The first `decimals` significant digits of `magnitude` (> 0) and the
// exponent of its d.ddd form, as to_chars(scientific, decimals - 1) gives
// them, for the common case without its cost; false when the exact
// conversion must decide.
bool exponent_fast(double magnitude, int decimals, char* digits, int& exponent) {
    if (decimals > 15 || !(magnitude >= 1e-15 && magnitude < 1e15)) return false;
    int binary_exponent = 0;
    std::frexp(magnitude, &binary_exponent);
    int e10 = ((binary_exponent - 1) * 78913) >> 18;  // floor((e2 - 1) log10 2), at most one too small
    const double low = kPowersOfTen[decimals - 1];
    const double high = kPowersOfTen[decimals];
    double x = 0.0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int shift = decimals - 1 - e10;
        if (shift > 22 || shift < -22) return false;
        x = shift >= 0 ? magnitude * kPowersOfTen[shift] : magnitude / kPowersOfTen[-shift];
        if (x < high) break;
        ++e10;
    }
    // Near either end of the decade the exact value may lie in the next one.
    if (!(x >= low * (1.0 + 0x1p-48) && x <= high * (1.0 - 0x1p-48))) return false;
    std::uint64_t rounded = 0;
    if (!round_clearly(x, rounded)) return false;
    if (rounded == kIntegerPowersOfTen[decimals]) {  // 9.99.. rounds up to the next power of ten
        rounded /= 10;
        ++e10;
    }
    *write_digits(digits, rounded) = '\0';
    exponent = e10;
    return true;
}

std::size_t write_f(char* out, double value, int width, int decimals) {
    char s[400];
    if (!std::isfinite(value) || decimals < 0 || decimals > 30) return asterisks(out, width);
    auto len = fixed_fast(s, value, decimals);
    if (len == 0) {
        const auto [end, ec] = std::to_chars(s, s + sizeof s, value, std::chars_format::fixed, decimals);
        if (ec != std::errc()) return asterisks(out, width);
        len = static_cast<std::size_t>(end - s);
        // A negative value that rounds to zero is written without its sign.
        if (s[0] == '-' && std::string_view(s + 1, len - 1).find_first_not_of("0.") == std::string_view::npos) {
            std::memmove(s, s + 1, len);
            --len;
        }
    }
    if (len > static_cast<std::size_t>(width)) len = drop_leading_zero(s, len);
    return right_align(out, s, len, width);
}

std::size_t write_e(char* out, double value, int width, int decimals) {
    if (!std::isfinite(value) || decimals < 1 || decimals > 30) return asterisks(out, width);
    // d significant digits; the 0.ddd mantissa moves the exponent up by one.
    char digits[64];
    int exponent = 0;
    bool negative = false;
    if (value == 0.0) {
        std::memset(digits, '0', static_cast<std::size_t>(decimals));
        digits[decimals] = '\0';
    } else if (exponent_fast(std::fabs(value), decimals, digits, exponent)) {
        negative = value < 0.0;
        exponent += 1;
    } else {
        char s[64];
        const auto [end, ec] = std::to_chars(s, s + sizeof s - 1, value, std::chars_format::scientific, decimals - 1);
        if (ec != std::errc()) return asterisks(out, width);
        *end = '\0';
        const char* p = s;
        if (*p == '-') { negative = true; ++p; }
        int k = 0;
        for (; *p && *p != 'e'; ++p)
            if (*p != '.') digits[k++] = *p;
        digits[k] = '\0';
        // "e+07" / "e-123": the exponent of d.ddd, one less than that of 0.dddd.
        ++p;
        const bool negative_exponent = *p == '-';
        int e = 0;
        for (++p; *p >= '0' && *p <= '9'; ++p) e = 10 * e + (*p - '0');
        exponent = (negative_exponent ? -e : e) + 1;
    }
    const int ax = std::abs(exponent);
    if (ax > 999) return asterisks(out, width);
    char s[96];
    std::size_t n = 0;
    if (negative) s[n++] = '-';
    s[n++] = '0';
    s[n++] = '.';
    for (const char* d = digits; *d; ++d) s[n++] = *d;
    if (ax <= 99) s[n++] = 'E';  // a three-digit exponent takes the letter's place
    s[n++] = exponent < 0 ? '-' : '+';
    if (ax > 99) s[n++] = static_cast<char>('0' + ax / 100);
    s[n++] = static_cast<char>('0' + ax / 10 % 10);
    s[n++] = static_cast<char>('0' + ax % 10);
    std::size_t len = n;
    if (len > static_cast<std::size_t>(width)) len = drop_leading_zero(s, len);
    return right_align(out, s, len, width);
}

std::size_t write_i(char* out, long long value, int width, int min_digits) {
    char s[FixedLine::kCapacity + 24];
    const unsigned long long mag = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    char digits[24];
    const auto count = static_cast<int>(write_digits(digits, mag) - digits);
    const int zeros = std::clamp(min_digits, 1, static_cast<int>(FixedLine::kCapacity)) - count;
    std::size_t n = 0;
    if (value < 0) s[n++] = '-';
    for (int i = 0; i < zeros; ++i) s[n++] = '0';
    std::memcpy(s + n, digits, static_cast<std::size_t>(count));
    n += static_cast<std::size_t>(count);
    return right_align(out, s, n, width);
}

}  // namespace

void FixedLine::append(const char* s, std::size_t n) {
    n = std::min(n, kCapacity - length_);
    if (n == 0) return;
    std::memcpy(buffer_ + length_, s, n);
    length_ += n;
}

FixedLine& FixedLine::blanks(int n) { return repeat(' ', n); }

FixedLine& FixedLine::repeat(char c, int n) {
    const auto k = std::min(static_cast<std::size_t>(std::max(n, 0)), kCapacity - length_);
    std::memset(buffer_ + length_, c, k);
    length_ += k;
    return *this;
}

FixedLine& FixedLine::text(std::string_view s) {
    append(s.data(), s.size());
    return *this;
}

FixedLine& FixedLine::text_a(std::string_view s, int width) {
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    if (s.size() >= w) return text(s.substr(0, w));
    text(s);
    return blanks(static_cast<int>(w - s.size()));
}

FixedLine& FixedLine::f(double value, int width, int decimals) {
    char s[kCapacity];
    if (width <= 0 || static_cast<std::size_t>(width) > kCapacity) return *this;
    append(s, write_f(s, value, width, decimals));
    return *this;
}

FixedLine& FixedLine::e(double value, int width, int decimals) {
    char s[kCapacity];
    if (width <= 0 || static_cast<std::size_t>(width) > kCapacity) return *this;
    append(s, write_e(s, value, width, decimals));
    return *this;
}

FixedLine& FixedLine::i(long long value, int width, int min_digits) {
    char s[kCapacity];
    if (width <= 0 || static_cast<std::size_t>(width) > kCapacity) return *this;
    append(s, write_i(s, value, width, min_digits));
    return *this;
}

std::string format_f(double value, int width, int decimals) {
    FixedLine line;
    return std::string(line.f(value, width, decimals).view());
}

std::string format_e(double value, int width, int decimals) {
    FixedLine line;
    return std::string(line.e(value, width, decimals).view());
}

std::string format_i(long long value, int width, int min_digits) {
    FixedLine line;
    return std::string(line.i(value, width, min_digits).view());
}

std::string format_a(std::string_view s, int width) {
    FixedLine line;
    return std::string(line.text_a(s, width).view());
}

std::string_view trim_right(std::string_view s) {
    const auto end = s.find_last_not_of(" \t\r\n");
    return end == std::string_view::npos ? std::string_view{} : s.substr(0, end + 1);
}

std::string trim(std::string_view s) {
    s = trim_right(s);
    const auto start = s.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string{} : std::string(s.substr(start));
}

}  // namespace tarne
