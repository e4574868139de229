/*
 * Checks buildIntelligenceSetting alone: its initial text, the Enabled digit each flag picks, its
 * mix of line breaks, and how each pair of hour and minute texts becomes the seconds written as a
 * real for the begin and the end. The helpers build settings with only the intelligence fields set
 * and pull the written values back out of the text.
 */
#include <gtest/gtest.h>

#include "Documents.h"
#include "ExpectedDocuments.h"

namespace torvane {
namespace {

using testing::countOf;

// The document for the three automatic actions and the four sleep texts.
std::string intelligenceOf(bool lockScreen3GTo2G, bool timedBackgroundCleanup, bool timedSleep,
                           const Text& beginHours, const Text& beginMinutes, const Text& endHours,
                           const Text& endMinutes) {
    GeneratorSettings settings;
    settings.lockScreen3GTo2G = lockScreen3GTo2G;
    settings.timedBackgroundCleanup = timedBackgroundCleanup;
    settings.timedSleep = timedSleep;
    settings.sleepBeginHours = beginHours;
    settings.sleepBeginMinutes = beginMinutes;
    settings.sleepEndHours = endHours;
    settings.sleepEndMinutes = endMinutes;
    return buildIntelligenceSetting(settings);
}

// The text between <real> and </real> for the n-th time (0 = begin, 1 = end).
std::string realText(const std::string& document, int n) {
    // Each pass skips past one more opening tag, 6 being the length of "<real>", so n = 1 lands
    // inside the second real, the end time.
    std::size_t at = 0;
    for (int i = 0; i <= n; ++i) at = document.find("<real>", at) + 6;
    return document.substr(at, document.find("</real>", at) - at);
}

TEST(IntelligenceSettingDocument, InitialStateByteForByte) {
    const std::string text = intelligenceOf(false, false, false, "0", "0", "6", "0");
    EXPECT_EQ(text, testing::kInitialIntelligenceSetting);
    EXPECT_EQ(text.size(), 832u);
}

TEST(IntelligenceSettingDocument, FlagsSelectTheirEnabledValues) {
    const std::string allOn = intelligenceOf(true, true, true, "0", "0", "6", "0");
    const std::string allOff = intelligenceOf(false, false, false, "0", "0", "6", "0");
    EXPECT_EQ(allOn.size(), allOff.size());
    const auto enabledValues = [](const std::string& text) {
        std::string values;
        for (std::size_t at = text.find("<key>Enabled</key>"); at != std::string::npos;
             at = text.find("<key>Enabled</key>", at + 1)) {
            // Nine is the length of "<integer>", so this takes the first digit of the integer
            // after each Enabled key, in document order.
            values.push_back(text[text.find("<integer>", at) + 9]);
        }
        return values;
    };
    // LowBattery stays off; 3G, Background and Sleep follow the flags.
    EXPECT_EQ(enabledValues(allOff), "0000");
    EXPECT_EQ(enabledValues(allOn), "0111");
    // Empty sleep texts leave the flags alone: only Background is on here.
    EXPECT_EQ(enabledValues(intelligenceOf(false, true, false, "", "", "", "")), "0010");
}

TEST(IntelligenceSettingDocument, LineBreaksAreMixedAndTheTextHasNoFinalBreak) {
    const std::string text = intelligenceOf(true, false, true, "22", "30", "7", "15");
    EXPECT_EQ(countOf(text, '\r'), 3u);
    for (std::size_t at = text.find('\r'); at != std::string::npos; at = text.find('\r', at + 1)) {
        EXPECT_EQ(text[at + 1], '\n');
    }
    EXPECT_EQ(text.substr(text.size() - 8), "</plist>");
    // 826 is the length with both reals empty: the initial state writes "0" for the begin and
    // 21600 (6 × 3600) for the end, so 826 + 1 + 5 = 832.
    EXPECT_EQ(text.size(), 826u + realText(text, 0).size() + realText(text, 1).size());
}

TEST(IntelligenceSettingDocument, SleepTimesAreSecondsOfTheDay) {
    struct Case {
        const char *hours, *minutes, *seconds;
    };
    // Text that does not read as a number counts as 0, overflow reaches the printed infinity, and
    // infinity minus infinity gives the NaN layout; 20576131501.875 minutes times 60 is
    // 1234567890112.5, which rounds half away from zero.
    const Case cases[] = {
        {"22", "30", "81000"},
        {"0", "90", "5400"},  // nothing wraps or clamps
        {"", "", "0"},
        {"23", "0", "82800"},
        {"1e10", "0", "3.6e+013"},
        {"1e305", "0", "1.#INF"},
        {"1e400", "-1e400", "-1.#IND"},
        {"-0", "-0", "0"},
        {"0", "20576131501.875", "1234567890113"},
        {"0", "0.097222708331875", "5.833362499913"},
        {"-1", "0", "-3600"},
        {"\xA3\xB2\xA3\xB2", "\xA3\xB3\xA3\xB0", "81000"},  // full-width ２２ and ３０
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hours) + ":" + c.minutes);
        // The same computation fills the begin and the end, whatever the flags.
        const std::string asBegin = intelligenceOf(false, false, false, c.hours,
                                                             c.minutes, "6", "0");
        // Sleep is on and the begin is fixed at 23:00, so the end value is checked with the flag
        // set and the begin value with it clear.
        const std::string asEnd = intelligenceOf(false, false, true, "23", "0",
                                                           c.hours, c.minutes);
        EXPECT_EQ(realText(asBegin, 0), c.seconds);
        EXPECT_EQ(realText(asEnd, 1), c.seconds);
        EXPECT_EQ(realText(asEnd, 0), "82800");  // a begin after the end stays as it is
    }
}

}  // namespace
}  // namespace torvane
