#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "GeneratorSettings.h"
#include "SwitchCatalogue.h"
#include "UntouchedSettings.h"

namespace torvane::testing {

// Window states whose documents, read back and applied to a default
// GeneratorSettings, must be built again byte for byte: every option on
// and off, switches moved near and far, and sleep texts that are plain,
// fractional, negative, beyond a day, very large and very small.
struct RoundTripState {
    const char* name;
    GeneratorSettings settings;
    // The sleep texts are the ones the reader gives back for their times,
    // so the settings themselves come back unchanged.
    bool canonicalTexts;
};

inline std::vector<Text> movedLabels(std::size_t from, std::size_t to) {
    std::vector<Text> labels = SwitchCatalogue::initialLabels();
    const Text moved = labels[from];
    labels.erase(labels.begin() + static_cast<long>(from));
    labels.insert(labels.begin() + static_cast<long>(to), moved);
    return labels;
}

inline GeneratorSettings withSleep(GeneratorSettings settings, const char* beginHours,
                                   const char* beginMinutes, const char* endHours,
                                   const char* endMinutes) {
    settings.sleepBeginHours = beginHours;
    settings.sleepBeginMinutes = beginMinutes;
    settings.sleepEndHours = endHours;
    settings.sleepEndMinutes = endMinutes;
    return settings;
}

inline std::vector<RoundTripState> roundTripStates() {
    std::vector<RoundTripState> states;
    states.push_back({"initial", untouchedSettings(), true});

    GeneratorSettings on = withSleep(untouchedSettings(), "22", "30", "7", "15");
    on.switchOrder = SwitchCatalogue::initialLabels();
    std::reverse(on.switchOrder.begin(), on.switchOrder.end());
    on.batteryCallout = on.singleRow = on.showTaskBar = true;
    on.lockScreen3GTo2G = on.timedBackgroundCleanup = on.timedSleep = true;
    states.push_back({"everything-on-reversed", on, true});

    GeneratorSettings nearMove = withSleep(untouchedSettings(), "23", "59", "0", "1");
    nearMove.switchOrder = movedLabels(5, 4);
    nearMove.batteryCallout = true;
    nearMove.showTaskBar = false;
    nearMove.timedBackgroundCleanup = true;
    states.push_back({"near-move", nearMove, true});

    GeneratorSettings farMove = withSleep(untouchedSettings(), "25", "0", "-1", "-30");
    farMove.switchOrder = movedLabels(0, 23);
    farMove.singleRow = true;
    farMove.lockScreen3GTo2G = true;
    farMove.timedSleep = true;
    states.push_back({"far-move-beyond-a-day", farMove, true});

    GeneratorSettings last = withSleep(untouchedSettings(), "0", "0.5", "-0", "-0.25");
    last.switchOrder = movedLabels(23, 0);
    states.push_back({"last-to-first-fractions", last, false});

    // Texts that are not how the reader writes the same time: a fraction
    // of an hour, full-width digits, blanks, exponents, many digits.
    states.push_back({"odd-texts",
                      withSleep(untouchedSettings(), "-0.5", "90", "0.333333333333", "1e-7"),
                      false});
    states.push_back({"full-width-and-blanks",
                      withSleep(untouchedSettings(), "\xA3\xB2\xA3\xB2", " 30", "7.25", "+0"),
                      false});
    states.push_back({"very-large",
                      withSleep(untouchedSettings(), "1e300", "0", "123456789012345", "7"), false});
    states.push_back(
        {"very-small", withSleep(untouchedSettings(), "1e-300", "0", "0", "1e-320"), false});
    states.push_back({"thirteen-digits",
                      withSleep(untouchedSettings(), "0", "1350.008333333333333", "-0", "1e-7"),
                      false});
    states.push_back({"empty-texts", withSleep(untouchedSettings(), "", "", "", ""), false});
    return states;
}

}  // namespace torvane::testing
