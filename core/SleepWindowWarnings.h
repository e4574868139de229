#pragma once

#include <array>

#include "GeneratorSettings.h"

namespace torvane {

// What the sleep fields hold that the target app is likely to take otherwise
// than the user meant. Warnings only: the documents are written as they are.
struct SleepWindowWarnings {
    // By field, in the order of kSleepFields: the number the document reads
    // from the field's text lies outside the field's range.
    std::array<bool, 4> outsideRange{};
    // The begin or the end of the window is written as a text that is no
    // number ("1.#INF", "-1.#INF", "-1.#IND"), which no property-list reader
    // reads back.
    bool beginUnreadable = false;
    bool endUnreadable = false;
    // The begin and the end are written as the same number: the window is
    // empty.
    bool beginIsEnd = false;

    friend bool operator==(const SleepWindowWarnings& a, const SleepWindowWarnings& b) {
        return a.outsideRange == b.outsideRange && a.beginUnreadable == b.beginUnreadable &&
               a.endUnreadable == b.endUnreadable && a.beginIsEnd == b.beginIsEnd;
    }
    friend bool operator!=(const SleepWindowWarnings& a, const SleepWindowWarnings& b) { return !(a == b); }
};

// Decided on what IntelligenceSetting.plist writes for the settings.
SleepWindowWarnings sleepWindowWarnings(const GeneratorSettings& settings);

}  // namespace torvane
