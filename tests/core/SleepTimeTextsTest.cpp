/*
 * Checks that sleepTextsFor turns a number of seconds into hour and minute texts which, once put
 * through buildIntelligenceSetting, make the document write the same BeginTime text that
 * numberToText gives for those seconds. writtenBeginTime reads that text back out of the built
 * document. Three sources of values feed the check: a table of odd values, random doubles, and
 * whole minutes of a day. When sleepTextsFor gives no texts, the value's magnitude must lie below
 * DBL_MIN.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "Documents.h"
#include "NumberText.h"
#include "SleepTimeTexts.h"

namespace torvane {
namespace {

// What the generator writes as the begin time for these texts, taken from
// the built document rather than from the rules the reader used.
std::string writtenBeginTime(const SleepTimeTexts& texts) {
    // Only the begin hours and minutes are set. That is enough, because BeginTime is built from
    // just these two texts.
    GeneratorSettings settings;
    settings.sleepBeginHours = texts.hours;
    settings.sleepBeginMinutes = texts.minutes;
    const std::string document = buildIntelligenceSetting(settings);
    const std::string open = "<key>BeginTime</key>\n\t\t<real>";
    // The document lays out the key, a line feed, two tabs and then the real, so the search
    // depends on that exact spacing. The result is everything between the real's opening and
    // closing tags.
    const std::size_t start = document.find(open) + open.size();
    return document.substr(start, document.find("</real>", start) - start);
}

// Each row gives the seconds, the text the document must write for them, and the hour and minute
// texts expected back. A null hours text means the value must be refused.
struct SleepCase {
    const char* what;
    double seconds;
    const char* written;  // numberToText(seconds), which the texts must give back
    const char* hours;    // null: no texts give it back
    const char* minutes;
};

// The rule's table of odd values; each row's texts give back its text
// through the generator's own rules.
const SleepCase kSleepCases[] = {
    {"whole minutes", 81000, "81000", "22", "30"},
    {"beyond a day", 90000, "90000", "25", "0"},
    {"negative whole minutes", -5400, "-5400", "-1", "-30"},
    {"negative, under an hour", -1800, "-1800", "0", "-30"},
    {"zero", 0.0, "0", "0", "0"},
    {"negative zero", -0.0, "0", "0", "0"},
    {"a second and a half", 1.5, "1.5", "0", "0.025"},
    {"a tenth of a second", 0.1, "0.1", "0", "0.001666666666667"},
    {"half a second past 22:30", 81000.5, "81000.5", "22", "30.0083333333"},
    {"more digits than written", 81000.123456789012, "81000.12345679", "22", "30.0020576132"},
    {"negative fraction", -0.5, "-0.5", "0", "-0.008333333333333"},
    {"a millisecond short of a day", 86399.999, "86399.999", "23", "59.9999833333"},
    {"many hours", 1234567.891, "1234567.891", "342", "56.13151667"},
    {"just past an hour", 3600.0000001, "3600.0000001", "1", "1.67e-009"},
    {"very small", 1e-7, "1e-007", "0", "1.666666666667e-009"},
    {"very large", 1e300, "1e+300", "0", "1.666666666667e+298"},
    {"largest double", DBL_MAX, "1.797693134862e+308", "0", "2.99615522477e+306"},
    {"most negative double", -DBL_MAX, "-1.797693134862e+308", "0", "-2.99615522477e+306"},
    {"2^53", 0x1p53, "9.007199254741e+015", "0", "1.5011998757902e+014"},
    {"2^64", 0x1p64, "1.844674407371e+019", "0", "3.074457345618e+017"},
    {"smallest normal", DBL_MIN, "2.225073858507e-308", "0", "3.708456430845e-310"},
    {"subnormal that 60 divides", 60 * std::numeric_limits<double>::denorm_min(),
     "2.964393875047e-322", "0", "5e-324"},
    {"smallest subnormal", std::numeric_limits<double>::denorm_min(), "4.940656458412e-324",
     nullptr, nullptr},
    {"subnormal between", 1e-310, "1e-310", nullptr, nullptr},
    {"infinity", std::numeric_limits<double>::infinity(), "1.#INF", nullptr, nullptr},
    {"negative infinity", -std::numeric_limits<double>::infinity(), "-1.#INF", nullptr, nullptr},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), "-1.#IND", nullptr, nullptr},
};

// Worked row: 81000 seconds is 22 hours times 3600 plus 30 minutes times 60. So the texts are "22"
// and "30", and the document writes "81000".
TEST(SleepTimeTexts, TableOfOddValues) {
    for (const SleepCase& c : kSleepCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(numberToText(c.seconds), c.written);
        const std::optional<SleepTimeTexts> texts = sleepTextsFor(c.seconds);
        // Rows with null hours cover the non-finite values and the subnormals that 60 does not
        // divide exactly.
        if (!c.hours) {
            EXPECT_FALSE(texts.has_value());
            continue;
        }
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ(texts->hours, c.hours);
        EXPECT_EQ(texts->minutes, c.minutes);
        // Matching texts are not enough on their own. The texts must also give back the written
        // text through the generator itself.
        EXPECT_EQ(writtenBeginTime(*texts), c.written);
    }
}

// Products of hours by 3600 and minutes by 60 that land among the
// subnormals are multiples of 60 times the smallest one, so most subnormal
// times cannot be given back; every other finite double can.
TEST(SleepTimeTexts, EveryNormalDoubleIsGivenBackAndOnlySubnormalsAreNot) {
    // The fixed seed 17 makes every run test the same 4000 values.
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> nearSubnormal(-1070, -1000);
    for (int i = 0; i < 4000; ++i) {
        double seconds = 0;
        // Even rounds copy raw 64-bit patterns, so every exponent and sign is reachable. Odd
        // rounds take powers of two between 2^-1070 and 2^-1000, which straddle DBL_MIN at
        // 2^-1022, with the sign alternating by i % 4.
        if (i % 2 == 0) {
            const std::uint64_t bits = random();
            std::memcpy(&seconds, &bits, sizeof seconds);
        } else {
            seconds = std::exp2(nearSubnormal(random)) * (i % 4 == 1 ? 1 : -1);
        }
        // Random bit patterns can be infinities or NaNs, and these are skipped here because the
        // table already covers them.
        if (!std::isfinite(seconds)) continue;
        // Seventeen significant digits tell neighbouring doubles apart in a failure's trace.
        SCOPED_TRACE(numberToText(seconds, 17));
        const std::optional<SleepTimeTexts> texts = sleepTextsFor(seconds);
        if (texts) {
            EXPECT_EQ(writtenBeginTime(*texts), numberToText(seconds));
        } else {
            // A refusal passes only for a value below the smallest normal double.
            EXPECT_LT(std::fabs(seconds), DBL_MIN);
        }
    }
}

TEST(SleepTimeTexts, WholeMinutesOfTheDayAreHoursAndMinutes) {
    // Steps of 7 visit minutes 0, 7, ... up to 1435. For example, minute 427 is 25620 seconds,
    // which must give "7" and "7".
    for (int minute = 0; minute < 24 * 60; minute += 7) {
        const std::optional<SleepTimeTexts> texts = sleepTextsFor(minute * 60.0);
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ(texts->hours, std::to_string(minute / 60));
        EXPECT_EQ(texts->minutes, std::to_string(minute % 60));
    }
}

}  // namespace
}  // namespace torvane
