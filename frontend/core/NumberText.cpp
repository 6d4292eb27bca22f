#include "core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace tarne {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Powers of ten an extended double holds exactly (5^27 < 2^64), and the
// digits an unsigned 64-bit integer holds whatever they are.
constexpr int kLastExactPower = 27;
constexpr long double kExactPowersOfTen[kLastExactPower + 1] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr int kExactDigits = 19;
// Where long double is no wider than double the powers are not exact.
constexpr bool kShortWay = std::numeric_limits<long double>::digits >= 64;

// The value rounded to `precision` significant digits: its sign, the digits
// (exactly `precision` of them) and the decimal exponent of the first one.
struct Rounded {
    bool negative;
    std::string digits;
    int exponent;
};

// RoundTo the short way: |value| scaled by one exact power of ten into
// [10^(precision-1), 10^precision), rounded once; false when that rounding
// might differ from the exact one (near a tie or a power of ten), or the
// scale is out of reach.
bool RoundShortWay(long double value, int precision, Rounded& r) {
    const long double magnitude = std::fabs(value);
    if (!kShortWay || precision > 17 || !(magnitude >= 1e-20L && magnitude < 1e20L)) return false;
    int binaryExponent = 0;
    std::frexp(magnitude, &binaryExponent);
    int exponent = ((binaryExponent - 1) * 78913) >> 18;  // floor((e2 - 1) log10 2): at most one too small
    const long double low = kExactPowersOfTen[precision - 1];
    const long double high = kExactPowersOfTen[precision];
    long double x = 0.0L;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int shift = precision - 1 - exponent;
        if (shift > kLastExactPower || shift < -kLastExactPower) return false;
        x = shift >= 0 ? magnitude * kExactPowersOfTen[shift] : magnitude / kExactPowersOfTen[-shift];
        if (x < high) break;
        ++exponent;
    }
    if (!(x >= low * (1.0L + 0x1p-60L) && x <= high * (1.0L - 0x1p-60L))) return false;
    const long double whole = std::floor(x);
    const long double fraction = x - whole;  // exact
    if (std::fabs(fraction - 0.5L) <= x * 0x1p-60L + 0x1p-70L) return false;
    auto digits = static_cast<std::uint64_t>(whole) + (fraction > 0.5L ? 1 : 0);
    if (digits == static_cast<std::uint64_t>(high)) {  // 9.99.. rounds up to the next power of ten
        digits /= 10;
        ++exponent;
    }
    r.negative = value < 0.0L;
    r.digits = std::to_string(digits);
    r.exponent = exponent;
    return true;
}

Rounded RoundTo(long double value, int precision) {
    Rounded shortWay{};
    if (RoundShortWay(value, precision, shortWay)) return shortWay;
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Rounded r{text[0] == '-', {}, 0};
    const std::size_t ePos = text.find('e');
    for (std::size_t i = r.negative ? 1 : 0; i < ePos; ++i)
        if (text[i] != '.') r.digits += text[i];
    const std::size_t exponentStart = ePos + (text[ePos + 1] == '+' ? 2 : 1);
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), r.exponent);
    return r;
}

// The common number the short way: [sign] digits [. digits] [E [sign]
// digits] with at most 19 significant digits and a power of ten held
// exactly. One multiplication or division, rounded once, gives the nearest
// extended value, as the exact conversion does, at a fraction of its cost.
// Nothing for any other text, which the exact way then decides.
std::optional<long double> ParseShortWay(std::string_view text) {
    if (!kShortWay) return std::nullopt;
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    // The digits wrap around past 19 of them; such a number is refused below.
    std::uint64_t mantissa = 0;
    const auto take = [&]() {
        const char* const first = p;
        for (; p < end && IsDigit(*p); ++p) mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
        return p - first;
    };
    const char* const leadingZeros = p;
    while (p < end && *p == '0') ++p;
    const long long zeros = p - leadingZeros;
    const long long integerDigits = take();
    long long significantDigits = integerDigits;
    long long fractionDigits = 0;
    if (p < end && *p == '.') {
        const char* const fraction = ++p;
        if (integerDigits == 0)
            while (p < end && *p == '0') ++p;
        significantDigits += take();
        fractionDigits = p - fraction;
    }
    if (zeros + integerDigits + fractionDigits == 0 || significantDigits > kExactDigits) return std::nullopt;
    long long exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        bool negativeExponent = false;
        if (p < end && (*p == '+' || *p == '-')) negativeExponent = *p++ == '-';
        const char* const digits = p;
        for (; p < end && IsDigit(*p) && p - digits < 7; ++p) exponent = exponent * 10 + (*p - '0');
        if (p == digits || p - digits > 6) return std::nullopt;
        if (negativeExponent) exponent = -exponent;
    }
    if (p != end) return std::nullopt;
    const long long scale = exponent - fractionDigits;
    if (scale < -kLastExactPower || scale > kLastExactPower) return std::nullopt;
    const auto whole = static_cast<long double>(mantissa);
    const long double value = scale >= 0 ? whole * kExactPowersOfTen[scale] : whole / kExactPowersOfTen[-scale];
    return negative ? -value : value;
}

}  // namespace

std::string FormatGeneral(long double value, int precision) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0.0L) return "0";

    Rounded r = RoundTo(value, precision);
    while (r.digits.size() > 1 && r.digits.back() == '0') r.digits.pop_back();

    std::string out = r.negative ? "-" : "";
    if (r.exponent >= -5 && r.exponent < precision) {
        if (r.exponent >= 0) {
            const auto integerDigits = static_cast<std::size_t>(r.exponent) + 1;
            if (r.digits.size() <= integerDigits) {
                out += r.digits + std::string(integerDigits - r.digits.size(), '0');
            } else {
                out += r.digits.substr(0, integerDigits) + '.' + r.digits.substr(integerDigits);
            }
        } else {
            out += "0." + std::string(static_cast<std::size_t>(-r.exponent - 1), '0') + r.digits;
        }
    } else {
        out += r.digits.substr(0, 1);
        if (r.digits.size() > 1) out += '.' + r.digits.substr(1);
        out += 'E' + std::to_string(r.exponent);
    }
    return out;
}

std::string FormatExponent(long double value, int precision, int exponentDigits) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    const Rounded r = value == 0.0L ? Rounded{false, std::string(static_cast<std::size_t>(precision), '0'), 0}
                                    : RoundTo(value, precision);
    char exponent[24];
    int exponentLength = 0;
    for (unsigned magnitude = static_cast<unsigned>(std::abs(r.exponent)); magnitude != 0 || exponentLength == 0;
         magnitude /= 10)
        exponent[exponentLength++] = static_cast<char>('0' + magnitude % 10);
    std::string out;
    out.reserve(r.digits.size() + 5 + static_cast<std::size_t>(std::max(exponentDigits, exponentLength)));
    if (r.negative) out += '-';
    out += r.digits[0];
    if (r.digits.size() > 1) {
        out += '.';
        out.append(r.digits, 1);
    }
    out += 'E';
    out += r.exponent < 0 ? '-' : '+';
    if (exponentDigits > exponentLength) out.append(static_cast<std::size_t>(exponentDigits - exponentLength), '0');
    while (exponentLength > 0) out += exponent[--exponentLength];
    return out;
}

std::optional<long double> ParseDecimal(std::string_view text) {
    if (const auto value = ParseShortWay(text)) return value;

    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t mantissaStart = i;

    // Decimal order of the first significant digit, to tell an overflow from
    // an underflow when the value does not fit.
    long long order = 0;
    bool significant = false;
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (IsDigit(c)) {
            ++digits;
            if (!point && (significant || c != '0')) ++order;
            if (point && !significant && c == '0') --order;
            significant = significant || c != '0';
        } else {
            break;
        }
    }
    if (digits == 0) return std::nullopt;

    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
        if (i == text.size() || !IsDigit(text[i])) return std::nullopt;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    // from_chars reads with "." whatever the locale; it takes no "+" sign.
    long double value = 0.0L;
    const char* first = text.data() + mantissaStart;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        if (significant && order + exponent > 0) return std::nullopt;  // beyond the extended range
        value = 0.0L;
    } else if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

}  // namespace tarne
