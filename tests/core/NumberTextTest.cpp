/*
 * Checks three text helpers. foldFullWidth maps listed double-byte characters to ASCII and copies
 * the rest pairwise. textToNumber reads the longest numeric prefix after folding. numberToText
 * writes a double with a chosen count of significant digits, 13 when none is given, in a
 * printf-like layout with three-digit exponents. It rounds twice, first the exact value to 17
 * significant digits, then to the asked count, both times half away from zero.
 */
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace torvane {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(FoldFullWidth, FoldsTheListedPairsOnly) {
    struct Case {
        std::string in, out;
    };
    // A lead byte takes the next byte with it even when that byte is below 0x80, so a pair is
    // never split, and a lone lead byte at the end is dropped rather than copied.
    const Case cases[] = {
        {"", ""},
        {"abc 1.5", "abc 1.5"},
        {"\xA1\xA1", " "},
        {"\xA1\xAB\xA1\xEE\xA1\xEF", "~**"},
        {"\xA3\xA1\xA3\xB0\xA3\xB9\xA3\xFE", "!09~"},
        {"\xA3\xAB\xA3\xAD\xA3\xAE\xA3\xC4\xA3\xC5\xA3\xE4\xA3\xE5", "+-.DEde"},
        {"\xA3\xA0\xA3\xFF", "\xA3\xA0\xA3\xFF"},  // just outside the full-width range
        {"\xA1\xA3\xA3\xAC", "\xA1\xA3,"},         // 。 stays, ， becomes a comma
        {"\xCA\xFD\xBE\xDD", "\xCA\xFD\xBE\xDD"},  // other characters are copied
        {"\x81\x5C" "5", "\x81\x5C" "5"},          // a trail byte below 0x80 stays paired
        {"12\xA3", "12"},                          // a lead byte at the end is dropped
        {"\xA3\xB1\xA3", "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(foldFullWidth(c.in), c.out) << c.in;
}

TEST(TextToNumber, ReadsTheLongestNumericPrefix) {
    struct Case {
        std::string text;
        double value;
    };
    // The prefix rule: leading whitespace is skipped, then one optional sign, digits with at most
    // one point, and an exponent marked e, E, d or D that counts only if digits follow it, so
    // "1e+" reads 1; a lone sign or point, hex or a second sign gives 0, overflow gives infinity
    // and underflow 0.
    const Case cases[] = {
        {"", 0},         {"0", 0},        {"6", 6},        {"30", 30},       {" 30", 30},
        {"\t30", 30},    {"30 ", 30},     {"\n\v\f\r30", 30},
        {"12abc", 12},   {"1.5", 1.5},    {".5", 0.5},     {"5.", 5},        {"-1", -1},
        {"+2", 2},       {"1e3", 1000},   {"1E3", 1000},   {"1d3", 1000},    {"1D3", 1000},
        {"1e+3", 1000},  {"1e-3", 0.001}, {"5.e1", 50},    {"1e", 1},        {"1e+", 1},
        {"1ex", 1},      {"1d-", 1},      {"12+3", 12},    {"1,000", 1},     {"6:30", 6},
        {"0x1A", 0},     {"abc", 0},      {"+", 0},        {"-", 0},         {".", 0},
        {"-.", 0},       {".e5", 0},      {"+-1", 0},      {"--1", 0},       {"- 5", 0},
        {"007", 7},      {"1e0005", 100000},               {"0e999", 0},     {"1e400", kInf},
        {"-1e400", -kInf}, {"-1e999", -kInf}, {"1e-400", 0}, {"1e99999999999999999999", kInf},
        {"0.1", 0.1},    {"2.2250738585072014e-308", DBL_MIN},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {"3e-324", std::numeric_limits<double>::denorm_min()},
        {"1.7976931348623157e308", DBL_MAX}, {"1.8e308", kInf},
        {"\xA3\xB6", 6},                                     // ６
        {"\xA1\xA1\xA3\xB2\xA3\xB2", 22},                    // ideographic space, ２２
        {"\xA3\xAD\xA3\xB1", -1},                            // －１
        {"\xA3\xB6\xA1\xA3\xA3\xB5", 6},                     // ６。５
        {"\xA3\xB1\xA3\xAE\xA3\xB5\xA3\xC5\xA3\xB2", 150},   // １．５Ｅ２
    };
    for (const Case& c : cases) {
        const double value = textToNumber(c.text);
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        // A zero from text with no number, such as "-", must be positive zero; only a real
        // negative zero keeps its sign, as the next test shows.
        EXPECT_FALSE(std::signbit(value) && c.value == 0) << '"' << c.text << '"';
    }
}

TEST(TextToNumber, KeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(textToNumber("-0")));
    EXPECT_TRUE(std::signbit(textToNumber("-0.000e5")));
    EXPECT_TRUE(std::signbit(textToNumber("-1e-400")));
    EXPECT_FALSE(std::signbit(textToNumber("-")));
}

TEST(TextToNumber, LongMantissasRoundCorrectly) {
    // 2^53 + 1 lies halfway between two doubles; a digit far behind decides.
    const std::string half = "9007199254740993";
    EXPECT_EQ(textToNumber(half), 9007199254740992.0);
    // The trailing 1 after 2000 zeros puts the value just above the midpoint, so it must round up
    // to 2^53 + 2; in the other cases leading zeros change nothing, and 10^-5001 × 10^5010 = 10^9
    // exactly.
    EXPECT_EQ(textToNumber(half + "." + std::string(2000, '0') + "1"), 9007199254740994.0);
    EXPECT_EQ(textToNumber(std::string(5000, '0') + "42"), 42.0);
    EXPECT_EQ(textToNumber("0." + std::string(5000, '0') + "1e5010"), 1e9);
    EXPECT_EQ(textToNumber(std::string(1000, '9')), kInf);
}

TEST(NumberToText, WritesThirteenDigitsInThePrintfLayout) {
    struct Case {
        double value;
        const char* text;
    };
    // Fixed layout is used while the decimal exponent lies from -4 to 12, otherwise the exponent
    // form; trailing zeros are stripped, -0.0 prints as 0 and a NaN of either sign as -1.#IND.
    // 9999999999999.5 rounds up to 10^13, whose exponent 13 switches to the exponent form.
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {21600, "21600"},
        {5400, "5400"},
        {81000, "81000"},
        {86400, "86400"},
        {-3600, "-3600"},
        {0.001 * 3600, "3.6"},
        {0.01 * 60, "0.6"},
        {1.1 * 3600, "3960"},
        {1e-7 * 3600, "0.00036"},
        {1e-7 * 60, "6e-006"},
        {0.0001, "0.0001"},
        {0.00001, "1e-005"},
        {1e8 * 3600, "360000000000"},
        {1e9 * 3600, "3600000000000"},
        {1e10 * 3600, "3.6e+013"},
        {0.333333333333 * 3600, "1199.999999999"},
        {0.3333333333333333 * 3600, "1200"},
        {1.23456789012345 * 3600, "4444.444404444"},
        {1234567890112.5, "1234567890113"},
        {5.8333624999125, "5.833362499913"},
        {9999999999999.4, "9999999999999"},
        {9999999999999.5, "1e+013"},
        {DBL_MAX, "1.797693134862e+308"},
        {std::numeric_limits<double>::denorm_min(), "4.940656458412e-324"},
        {-DBL_MIN, "-2.225073858507e-308"},
        {-1.2345678901234e-100, "-1.234567890123e-100"},
        {0.5, "0.5"},
        {-0.00012345, "-0.00012345"},
        {123456.789, "123456.789"},
        {kInf, "1.#INF"},
        {-kInf, "-1.#INF"},
        {std::numeric_limits<double>::quiet_NaN(), "-1.#IND"},
        {-std::numeric_limits<double>::quiet_NaN(), "-1.#IND"},
    };
    for (const Case& c : cases) EXPECT_EQ(numberToText(c.value), c.text) << c.value;
}

TEST(NumberToText, RoundsTwiceHalfAwayFromZero) {
    // 5.8333624999125 is stored just below itself: one rounding to 13 digits
    // would give ...912, the two steps give ...913.
    EXPECT_EQ(numberToText(5.8333624999125), "5.833362499913");
    EXPECT_EQ(numberToText(-5.8333624999125), "-5.833362499913");
    // Exact ties at the 14th digit go away from zero, not to even.
    EXPECT_EQ(numberToText(1234567890112.5), "1234567890113");
    EXPECT_EQ(numberToText(1234567890114.5), "1234567890115");
    EXPECT_EQ(numberToText(-1234567890114.5), "-1234567890115");
    // A carry through every digit lifts the exponent.
    EXPECT_EQ(numberToText(0.000099999999999995), "0.0001");
    EXPECT_EQ(numberToText(99999.99999999995), "100000");
}

TEST(NumberToText, FirstRoundingSeesTheExactEighteenthDigit) {
    // Exact digits ...4999 4 99…: the nearest 18-digit decimal ends in ...49995
    // and would round up twice; the exact 18th digit 4 keeps both roundings down.
    struct Case {
        double value;
        const char* text;
    };
    // Trace of the first case: the exact digits 12839.754164604999|459 round down at the 18th
    // digit 4 to 17 digits, then 12839.75416460|4999 rounds down at the 14th, and the trailing
    // zero is stripped.
    const Case cases[] = {
        {0x1.913e088773d23p+13, "12839.7541646"},         // 12839.754164604999459…
        {0x1.934a61eb70280p+2, "6.301414947433"},         // 6.3014149474334999467…
        {-0x1.df319e848bc94p-321, "-4.381699999999e-097"},
        {0x1.d2a1be4048df6p+1009, "9.999999999999e+303"},
    };
    for (const Case& c : cases) EXPECT_EQ(numberToText(c.value), c.text) << c.value;
}

TEST(NumberToText, StaysWithinTwentyAllowedBytes) {
    for (const double value : {-DBL_MIN, -DBL_MAX, -1.2345678901234e-100, -0.00012345678901234,
                               -1234567890123.4, -std::numeric_limits<double>::denorm_min()}) {
        // The longest case, -2.225073858507e-308, is exactly 20 bytes: sign, 13 digits, a point
        // and a five-byte exponent; only finite values are listed, since the infinity and NaN
        // layouts contain #.
        const std::string text = numberToText(value);
        EXPECT_LE(text.size(), 20u) << text;
        EXPECT_EQ(text.find_first_not_of("0123456789-+.e"), std::string::npos) << text;
    }
}

TEST(NumberToText, KeepsAsManySignificantDigitsAsAsked) {
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    // The count is clamped to 1 through 17, and the exponent form starts once the rounded value
    // reaches 10^digits, so 1350 fits in four digits but needs an exponent with three.
    const Case cases[] = {
        {81000.5 / 60, 17, "1350.0083333333334"},  // 1350.00833333333343944…
        {81000.5 / 60, 13, "1350.008333333"},
        {81000.5 / 60, 4, "1350"},
        {81000.5 / 60, 3, "1.35e+003"},       // the exponent form from 10^digits on
        {0.1, 17, "0.10000000000000001"},     // the 17 digits that tell every double apart
        {0.1, 16, "0.1"},
        {2.5, 1, "3"},                        // half away from zero
        {-2.5, 1, "-3"},
        {1234567890112.5, 13, "1234567890113"},
        {5.8333624999125, 13, "5.833362499913"},
        {21600, 0, "2e+004"},                 // below 1: one digit
        {21600, 40, "21600"},                 // above 17: seventeen
        {kInf, 5, "1.#INF"},
        {-0.0, 5, "0"},
    };
    for (const Case& c : cases) EXPECT_EQ(numberToText(c.value, c.digits), c.text) << c.value << " " << c.digits;
}

TEST(NumberToText, SeventeenDigitsAreTheExactValueRoundedAtEveryScale) {
    // All 17 digits show the first rounding: the 18th exact digit decides it,
    // from the smallest subnormal (the value times 10^341) to the largest
    // double (divided by 10^291).
    struct Case {
        double value;
        const char* text;
    };
    // 0x1p-25 ends exactly in a 5 at the 18th digit, a tie that goes away from zero to ...313;
    // 4294967296.5 and 1e16 fit in 17 digits and stay in fixed layout, while 1e22 has exponent 22
    // and does not.
    const Case cases[] = {
        {std::numeric_limits<double>::denorm_min(), "4.9406564584124654e-324"},
        {0x0.fffffffffffffp-1022, "2.2250738585072009e-308"},  // the largest subnormal
        {DBL_MIN, "2.2250738585072014e-308"},
        {0.3, "0.29999999999999999"},
        {0x1p-25, "2.9802322387695313e-008"},  // exactly 2.98023223876953125e-8: away from zero
        {4294967296.5, "4294967296.5"},        // 2^32 + 1/2
        {0x1.0000000000001p+53, "9007199254740994"},  // the first whole number from 2^53 on
        {0x1.b69b4ba630f35p+56, "1.2345678901234568e+017"},
        {1e16, "10000000000000000"},  // exact powers of ten: 10^18 once scaled
        {1e22, "1e+022"},
        {0x1p64, "1.8446744073709552e+019"},
        {DBL_MAX, "1.7976931348623157e+308"},
        {-DBL_MAX, "-1.7976931348623157e+308"},
    };
    for (const Case& c : cases) EXPECT_EQ(numberToText(c.value, 17), c.text) << c.value;
}

}  // namespace
}  // namespace torvane
