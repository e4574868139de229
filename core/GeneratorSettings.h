#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "Text.h"

namespace torvane {

// The window's state as read at the start of one generation run.
struct GeneratorSettings {
    std::vector<Text> switchOrder;
    bool batteryCallout = false;
    bool singleRow = false;
    bool showTaskBar = false;
    bool lockScreen3GTo2G = false;
    bool timedBackgroundCleanup = false;
    bool timedSleep = false;
    Text sleepBeginHours;
    Text sleepBeginMinutes;
    Text sleepEndHours;
    Text sleepEndMinutes;
};

// The six yes-or-no settings by name. The order is that of the bits of the
// page's request to its WebAssembly module (the first setting the lowest
// bit); the page learns it from the module, so it is written only here.
struct SettingFlag {
    std::string_view name;
    bool GeneratorSettings::*member;
};

inline constexpr std::array<SettingFlag, 6> kSettingFlags{{
    {"batteryCallout", &GeneratorSettings::batteryCallout},
    {"singleRow", &GeneratorSettings::singleRow},
    {"showTaskBar", &GeneratorSettings::showTaskBar},
    {"lockScreen3GTo2G", &GeneratorSettings::lockScreen3GTo2G},
    {"timedBackgroundCleanup", &GeneratorSettings::timedBackgroundCleanup},
    {"timedSleep", &GeneratorSettings::timedSleep},
}};

}  // namespace torvane
