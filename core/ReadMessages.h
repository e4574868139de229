#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ReadProblem.h"
#include "SettingsFile.h"

namespace torvane {

// The options a document decides, by the names the window shows them with.
enum class SettingName {
    BatteryCallout,
    RowMode,
    ShowTaskBar,
    LockScreen3GTo2G,
    TimedBackgroundCleanup,
    TimedSleep,
    SleepBegin,
    SleepEnd,
};

// Every text the reader shows the user, UTF-8, none naming the file.
std::string refusalText(const ReadRefusal& refusal);
// A note from its kind and its parts (%1, %2, %3 of its pattern).
std::string noteText(NoteKind kind, const std::vector<std::string>& parts);
std::string_view settingName(SettingName name);

// A piece of the file in quotes: control characters as "?", cut after 40
// characters.
std::string quoted(std::string_view fileText);
// A whole number in decimal digits, with "-" when negative.
std::string decimalText(std::uint64_t magnitude, bool negative = false);
// Items joined by "、"; beyond the first five, how many more there are.
std::string listText(const std::vector<std::string>& items);

}  // namespace torvane
