/*
 * Tests the number-text helpers: FormatGeneral with a significant-digit precision and a switch to
 * E notation, FormatExponent with fixed significant digits and a minimum exponent width, and
 * ParseDecimal. Tables pin exact strings and a locale test checks that a comma-decimal locale has
 * no effect. Two bulk tests compare ParseDecimal and FormatExponent's digits with std::from_chars
 * and std::to_chars over tens of thousands of random and boundary values.
 */
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace tarne {
namespace {

struct Case {
    long double value;
    int precision;
    const char* text;
};

TEST(FormatGeneral, DigitsAndNotation) {
    // Precision counts significant digits, so the leading zeros of 0.0000123456789 are free and 8
    // digits remain: 0.000012345679. E notation is used below 1e-5 or once integer digits exceed
    // the precision; 99999999.5 rounds to the 9-digit 100000000, beyond 8, hence 1E8.
    const Case cases[] = {
        {0.0L, 8, "0"},
        {16.0L, 8, "16"},
        {0.16L, 8, "0.16"},
        {-52.6L, 10, "-52.6"},
        {1.0L / 3.0L, 8, "0.33333333"},
        {1.0L / 3.0L, 10, "0.3333333333"},
        {2.0L / 3.0L, 8, "0.66666667"},
        {29000000.0L, 8, "29000000"},
        {123456789.0L, 8, "1.2345679E8"},   // more integer digits than the precision
        {123456789.0L, 10, "123456789"},
        {99999999.5L, 8, "1E8"},            // rounding carries into a new digit
        {0.00001L, 8, "0.00001"},
        {0.0000123456789L, 8, "0.000012345679"},
        {0.0000099999L, 8, "9.9999E-6"},
        {1e-7L, 10, "1E-7"},
        {-2.5e-12L, 8, "-2.5E-12"},
        {1e300L, 8, "1E300"},
        {16.404199475L, 8, "16.404199"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.value, c.precision), c.text) << c.text;
}

TEST(FormatExponent, ThreeDigitsTwoExponentDigits) {
    // 812.5 is exact in binary and its tie goes to the even 8.12, while 812.51 rounds up; 9.999
    // carries into the exponent. The exponent has a sign and at least two digits, widening to
    // three for E+123.
    const std::pair<long double, const char*> cases[] = {
        {0.0L, "0.00E+00"},    {11.5L, "1.15E+01"},   {812.5L, "8.12E+02"},   {812.51L, "8.13E+02"},
        {0.5L, "5.00E-01"},    {-0.03L, "-3.00E-02"}, {9.999L, "1.00E+01"},   {1.5e123L, "1.50E+123"},
        {18100.0L, "1.81E+04"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatExponent(value, 3, 2), text) << text;
}

// The data files are written with "." under a comma-decimal locale too.
TEST(FormatGeneral, IgnoresTheProcessLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8"));
    const std::string general = FormatGeneral(0.16L, 8);
    const std::string exponent = FormatExponent(812.0L, 3, 2);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(general, "0.16");
    EXPECT_EQ(exponent, "8.12E+02");
}

// Reading and rounding take a short way for common numbers; it must give
// the exact conversion's value and digits everywhere, near ties and powers
// of ten included.
std::vector<long double> TrickyValues() {
    std::mt19937_64 random(2024);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> power(-22, 22);
    std::vector<long double> values;
    for (int i = 0; i < 20000; ++i) values.push_back(mantissa(random) * std::pow(10.0L, power(random)));
    for (int p = -20; p <= 20; ++p) {
        const long double ten = std::pow(10.0L, p);
        // Each power of ten comes with the adjacent long double on either side, where a short path
        // could pick the wrong digit count.
        for (const long double v : {ten, std::nextafter(ten, 0.0L), std::nextafter(ten, 1e300L)}) values.push_back(v);
    }
    for (int i = 0; i < 2000; ++i) {
        // A mantissa of 12.345 gives k = 12345 and the value 12.3455, a tie when rounding to three
        // decimals; both neighbours are added too.
        const long double tie = (std::round(mantissa(random) * 1e5) + 0.5L) / 1e3L;
        for (const long double v : {tie, std::nextafter(tie, 0.0L), std::nextafter(tie, 1e300L)}) values.push_back(v);
    }
    return values;
}

TEST(ParseDecimal, MatchesTheExactConversion) {
    std::mt19937_64 random(7);
    std::vector<std::string> texts = {"0", "-0", "0.1", "1e27", "1e-27", "1e28", "9999999999999999999",
                                      "99999999999999999999", "18446744073709551615", "0.0000000000000000000000000001",
                                      "1.15E+01", "-3.00E-02", ".5", "5.", "+7", "0.123456789012345678901"};
    std::uniform_int_distribution<int> length(1, 22), digit(0, 9), exponent(-40, 40), kind(0, 3);
    for (int i = 0; i < 50000; ++i) {
        // A quarter of the texts are negative; up to 22 digits, a point anywhere or nowhere (point
        // -1 or n never equals k), and an exponent from E-40 to E40 half the time.
        std::string s = kind(random) == 0 ? "-" : "";
        const int n = length(random);
        const int point = std::uniform_int_distribution<int>(-1, n)(random);
        for (int k = 0; k < n; ++k) {
            if (k == point) s += '.';
            s += static_cast<char>('0' + digit(random));
        }
        if (kind(random) >= 2) s += "E" + std::to_string(exponent(random));
        texts.push_back(s);
    }
    for (const auto& text : texts) {
        const bool negative = text[0] == '-';
        // std::from_chars rejects a leading '+', so the sign is stripped for the reference and
        // reapplied by negation, which also makes "-0" a negative zero.
        const std::size_t start = text[0] == '-' || text[0] == '+' ? 1 : 0;
        long double expected = 0.0L;
        const auto result = std::from_chars(text.data() + start, text.data() + text.size(), expected);
        ASSERT_EQ(result.ec, std::errc()) << text;
        const auto value = ParseDecimal(text);
        ASSERT_TRUE(value) << text;
        if (negative) expected = -expected;
        // Ten bytes cover the 80-bit extended long double on x86, leaving its padding bytes out of
        // the comparison.
        EXPECT_EQ(std::memcmp(&*value, &expected, 10), 0) << text;  // the same bits, the sign of zero included
    }
}

TEST(FormatExponent, DigitsMatchTheExactConversion) {
    for (const long double v : TrickyValues()) {
        for (const int precision : {3, 8, 15, 17}) {
            char buffer[64];
            // precision - 1 fractional digits in scientific form give exactly precision
            // significant digits, the count FormatExponent prints.
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific,
                                           precision - 1).ptr;
            std::string expected(buffer, end);  // d.ddde+XX: the same digits and exponent value
            const std::string text = FormatExponent(v, precision, 2);
            const auto e = expected.find('e');
            // Both mantissas have the same length, so the reference's 'e' position also marks the
            // 'E' in FormatExponent's text; exponents are compared as integers so only their value
            // matters.
            ASSERT_EQ(text.substr(0, e), expected.substr(0, e)) << expected;
            EXPECT_EQ(std::stoi(text.substr(e + 1)), std::stoi(expected.substr(e + 1))) << expected;
        }
    }
}

}  // namespace
}  // namespace tarne
