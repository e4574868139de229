/*
 * Finds texts for the two edit boxes of one end of the sleep window that make the generator write
 * exactly the text it writes for a given number of seconds. givesBack runs textToNumber,
 * secondsOfDay and numberToText on each candidate pair and compares the resulting text, so only
 * pairs proven to give back the target are returned. sleepTextsFor tries the plainest candidates
 * first (whole hours and minutes) and falls back to looser ones.
 */
#include "SleepTimeTexts.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "Documents.h"
#include "NumberText.h"

namespace torvane {

namespace {

// Below 2^53 every integer is exact as a double, so the trunc and int64 conversions below lose
// nothing.
constexpr double kExactIntegers = 0x1p53;
constexpr int kMostDigits = 17;

bool givesBack(const Text& hours, const Text& minutes, const std::string& target) {
    return numberToText(secondsOfDay(textToNumber(hours), textToNumber(minutes))) == target;
}

// An int64 needs at most 20 characters (sign included), so the 24-char buffer always suffices and
// to_chars cannot fail.
Text integerText(std::int64_t value) {
    std::array<char, 24> buffer;
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return Text(buffer.data(), written.ptr);
}

// `hours` with the shortest text of `minutes` that gives back the target.
std::optional<SleepTimeTexts> withShortestMinutes(const Text& hours, double minutes,
                                                  const std::string& target) {
    // Trying the digit counts in ascending order makes the first pair that gives back the target
    // the one with the shortest minutes text.
    for (int digits = 1; digits <= kMostDigits; ++digits) {
        Text minutesText = numberToText(minutes, digits);
        if (givesBack(hours, minutesText, target))
            return SleepTimeTexts{hours, std::move(minutesText)};
    }
    return std::nullopt;
}

std::optional<SleepTimeTexts> withShortestHours(double hours, const std::string& target) {
    for (int digits = 1; digits <= kMostDigits; ++digits) {
        Text hoursText = numberToText(hours, digits);
        if (givesBack(hoursText, "0", target)) return SleepTimeTexts{std::move(hoursText), "0"};
    }
    return std::nullopt;
}

}  // namespace

std::optional<SleepTimeTexts> sleepTextsFor(double seconds) {
    if (!std::isfinite(seconds)) return std::nullopt;
    // The match is on the generator's text, not on the double, so a time that differs in its last
    // bits but prints the same still counts.
    const std::string target = numberToText(seconds);
    // The time the generator's text stands for, which is what the texts
    // must come back to.
    const double time = textToNumber(target);
    const bool exactInteger = std::fabs(time) < kExactIntegers && std::trunc(time) == time;

    // C++ division truncates toward zero, so both parts keep the time's sign. For 81000 this gives
    // 22 and 1800 / 60 = 30; for -5400 it gives -1 and -1800 / 60 = -30.
    if (exactInteger && std::fmod(time, 60.0) == 0.0) {
        const auto whole = static_cast<std::int64_t>(time);
        SleepTimeTexts texts{integerText(whole / 3600), integerText(whole % 3600 / 60)};
        if (givesBack(texts.hours, texts.minutes, target)) return texts;
    }
    if (std::fabs(time) < kExactIntegers) {
        // Truncated toward zero. For 5430.5 the hours are 1 and the rest is 1830.5, tried as
        // minutes of 30.508333…
        const std::int64_t hours = static_cast<std::int64_t>(std::trunc(time)) / 3600;
        // Exact: the hours' seconds are an integer no larger than the time.
        const double rest = time - static_cast<double>(hours) * 3600.0;
        if (auto texts = withShortestMinutes(integerText(hours), rest / 60.0, target)) return texts;
    }
    // Also reached when the time is 2^53 or more, where the step above is skipped.
    if (auto texts = withShortestMinutes("0", time / 60.0, target)) return texts;
    if (auto texts = withShortestHours(time / 3600.0, target)) return texts;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // These are one step below and above time / 60, for when that quotient rounded away from the
    // value that gives back the target.
    for (const double minutes :
         {std::nextafter(time / 60.0, -kInfinity), std::nextafter(time / 60.0, kInfinity)}) {
        if (auto texts = withShortestMinutes("0", minutes, target)) return texts;
    }
    return std::nullopt;
}

}  // namespace torvane
