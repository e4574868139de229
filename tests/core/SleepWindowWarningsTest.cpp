/*
 * Checks sleepWindowWarnings against what buildIntelligenceSetting writes for the four sleep
 * texts. Each case puts four GBK texts into untouched settings and states the expected flags:
 * which texts fall outside their range, whether the begin or end time is unreadable, and whether
 * both times are written alike. A second pass over the same cases confirms that the unreadable
 * flags agree with whether the built document holds an infinity or no-number form.
 */
#include "SleepWindowWarnings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "Documents.h"
#include "UntouchedSettings.h"

namespace torvane {
namespace {

struct WarningCase {
    const char* what;
    std::array<const char*, 4> texts;  // GBK: begin hours, begin minutes, end hours, end minutes
    // Flags in the same order as the texts.
    std::array<bool, 4> outsideRange;
    // Unreadable means the document writes that time in a form that is no number.
    bool beginUnreadable;
    bool endUnreadable;
    // True when the begin and end times are written as the same text, even when the texts typed
    // differ.
    bool beginIsEnd;
};

// Value-initialised, so all four flags are false.
constexpr std::array<bool, 4> kInRange{};

// Worked rows: "5" and "60" give 5·3600 + 60·60 = 21600 seconds, the same as 6:00. "4e304" hours
// times 3600 is 1.44e308, and adding "1e306" minutes times 60 (6e307) passes DBL_MAX, about
// 1.798e308. "4.99e304" times 3600 is about 1.796e308, which stays finite.
const WarningCase kCases[] = {
    {"the untouched window", {"0", "0", "6", "0"}, kInRange, false, false, false},
    {"the ends of the ranges", {"23", "59", "0", "0"}, kInRange, false, false, false},
    {"hours 24 and minutes 60", {"24", "0", "6", "60"}, {true, false, false, true}, false, false, false},
    {"a minus one", {"0", "-1", "6", "0"}, {false, true, false, false}, false, false, false},
    {"a fraction past the last hour", {"0", "0", "23.5", "0"}, {false, false, true, false}, false, false, false},
    {"minus zero, a blank text, letters: all read as zero", {"-0", "", "ab", "0"}, kInRange, false, false, true},
    // The document reads full-width digits and exponents, which atoi does not.
    {"full-width 24", {"\xA3\xB2\xA3\xB4", "0", "6", "0"}, {true, false, false, false}, false, false, false},
    {"an exponent inside the range and one outside", {"2.3e1", "6e1", "6", "0"}, {false, true, false, false}, false, false, false},
    {"begin and end the same time", {"6", "0", "6", "0"}, kInRange, false, false, true},
    {"the same time written otherwise", {"5", "60", "6", "0"}, {false, true, false, false}, false, false, true},
    // Different numbers whose thirteen-digit texts are the same.
    {"the same text for different times", {"1e20", "0", "1.00000000000001e20", "0"}, {true, false, true, false},
     false, false, true},
    {"hours beyond the doubles", {"1e400", "0", "6", "0"}, {true, false, false, false}, true, false, false},
    // Each number is a double; the seconds of the day are not.
    {"finite hours whose seconds overflow", {"0", "0", "1e305", "0"}, {false, false, true, false}, false, true, false},
    {"finite minutes whose seconds overflow", {"0", "3e306", "6", "0"}, {false, true, false, false}, true, false, false},
    {"finite products whose sum overflows", {"4e304", "1e306", "6", "0"}, {true, true, false, false}, true, false, false},
    {"the largest hours that stay finite", {"4.99e304", "0", "6", "0"}, {true, false, false, false}, false, false, false},
    {"infinity minus infinity: -1.#IND", {"1e400", "-1e400", "6", "0"}, {true, true, false, false}, true, false, false},
    {"both ends unreadable and alike", {"1e400", "0", "1e400", "0"}, {true, false, true, false}, true, true, false},
};

GeneratorSettings settingsOf(const std::array<const char*, 4>& texts) {
    // Starting from the untouched settings means only the four sleep texts differ from case to
    // case.
    GeneratorSettings settings = testing::untouchedSettings();
    settings.sleepBeginHours = texts[0];
    settings.sleepBeginMinutes = texts[1];
    settings.sleepEndHours = texts[2];
    settings.sleepEndMinutes = texts[3];
    return settings;
}

TEST(SleepWindowWarnings, FollowWhatTheDocumentWrites) {
    for (const WarningCase& c : kCases) {
        // All four kinds of warning are checked for every case, so a flag raised where it should
        // not be also fails.
        const SleepWindowWarnings warnings = sleepWindowWarnings(settingsOf(c.texts));
        EXPECT_EQ(warnings.outsideRange, c.outsideRange) << c.what;
        EXPECT_EQ(warnings.beginUnreadable, c.beginUnreadable) << c.what;
        EXPECT_EQ(warnings.endUnreadable, c.endUnreadable) << c.what;
        EXPECT_EQ(warnings.beginIsEnd, c.beginIsEnd) << c.what;
    }
}

// An unreadable time is one the document writes in a form that is no number.
TEST(SleepWindowWarnings, AnUnreadableTimeIsWrittenAsNoNumber) {
    for (const WarningCase& c : kCases) {
        // The search covers the whole document, so an unreadable begin time and an unreadable end
        // time count alike here. The first test tells them apart.
        const std::string document = buildIntelligenceSetting(settingsOf(c.texts));
        const bool anyForm = document.find("1.#INF") != std::string::npos || document.find("1.#IND") != std::string::npos;
        EXPECT_EQ(anyForm, c.beginUnreadable || c.endUnreadable) << c.what;
    }
}

}  // namespace
}  // namespace torvane
