#pragma once

#include <optional>

#include "Text.h"

namespace torvane {

// One end of the sleep window as its two edit boxes hold it.
struct SleepTimeTexts {
    Text hours;
    Text minutes;

    friend bool operator==(const SleepTimeTexts& a, const SleepTimeTexts& b) {
        return a.hours == b.hours && a.minutes == b.minutes;
    }
    friend bool operator!=(const SleepTimeTexts& a, const SleepTimeTexts& b) { return !(a == b); }
};

// Texts from which the generator writes exactly what it writes for
// `seconds`, numberToText(seconds), each candidate checked by running the
// generator's own rules (textToNumber, secondsOfDay, numberToText) on it.
// The candidates, first that gives it back:
// 1. whole minutes: whole hours and whole minutes, with the sign of the
//    time ("81000" -> "22" and "30", "-5400" -> "-1" and "-30");
// 2. below 2^53: the whole hours, and the rest as minutes with the fewest
//    significant digits (1 to 17) that give it back;
// 3. "0" hours and the whole time as such minutes;
// 4. the whole time as such hours and "0" minutes;
// 5. "0" hours and the doubles next to the time / 60 as such minutes.
// Nothing for an infinity or NaN, or when no candidate gives it back (the
// smallest subnormals: products of hours and minutes by 3600 and 60 cannot
// come that close to zero).
std::optional<SleepTimeTexts> sleepTextsFor(double seconds);

}  // namespace torvane
