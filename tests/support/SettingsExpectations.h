#pragma once

#include <gtest/gtest.h>

#include "GeneratorSettings.h"
#include "SettingsFile.h"

namespace torvane::testing {

// Whether a change decides nothing at all.
inline bool isEmptyChange(const SettingsChange& change) {
    return !change.switchOrder && !change.batteryCallout && !change.singleRow &&
           !change.showTaskBar && !change.lockScreen3GTo2G && !change.timedBackgroundCleanup &&
           !change.timedSleep && !change.sleepBegin && !change.sleepEnd;
}

// Field by field, so that a failure names the field.
inline void expectSameSettings(const GeneratorSettings& actual, const GeneratorSettings& expected) {
    EXPECT_EQ(actual.switchOrder, expected.switchOrder);
    EXPECT_EQ(actual.batteryCallout, expected.batteryCallout);
    EXPECT_EQ(actual.singleRow, expected.singleRow);
    EXPECT_EQ(actual.showTaskBar, expected.showTaskBar);
    EXPECT_EQ(actual.lockScreen3GTo2G, expected.lockScreen3GTo2G);
    EXPECT_EQ(actual.timedBackgroundCleanup, expected.timedBackgroundCleanup);
    EXPECT_EQ(actual.timedSleep, expected.timedSleep);
    EXPECT_EQ(actual.sleepBeginHours, expected.sleepBeginHours);
    EXPECT_EQ(actual.sleepBeginMinutes, expected.sleepBeginMinutes);
    EXPECT_EQ(actual.sleepEndHours, expected.sleepEndHours);
    EXPECT_EQ(actual.sleepEndMinutes, expected.sleepEndMinutes);
}

// A file refused as a whole: no kind, no change, no note, and a reason to
// show.
inline void expectRefused(const SettingsFileResult& result, ReadProblem problem) {
    ASSERT_TRUE(result.refusal);
    EXPECT_EQ(result.refusal->problem, problem) << result.refusalText;
    EXPECT_FALSE(result.kind);
    EXPECT_TRUE(isEmptyChange(result.change));
    EXPECT_TRUE(result.notes.empty());
    EXPECT_FALSE(result.refusalText.empty());
}

}  // namespace torvane::testing
