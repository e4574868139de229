#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "ControlTable.h"

namespace torvane::ui {

// Each check box is a bare 16-pixel box; the label beside it is its visible
// caption. The two act as one control: a click on the caption clicks the
// box, and the caption shows the box's keyboard focus.
struct BoxCaption {
    ControlId box;
    ControlId caption;
};

inline constexpr std::array<BoxCaption, 5> kBoxCaptions{{
    {ControlId::BatteryCalloutBox, ControlId::BatteryCalloutLabel},
    {ControlId::ShowTaskBarBox, ControlId::ShowTaskBarLabel},
    {ControlId::LockScreen3GTo2GBox, ControlId::LockScreen3GTo2GLabel},
    {ControlId::TimedBackgroundCleanupBox, ControlId::TimedBackgroundCleanupLabel},
    {ControlId::TimedSleepBox, ControlId::TimedSleepLabel},
}};

// The box a caption label belongs to.
std::optional<ControlId> boxOfCaption(ControlId caption);

// Lets each caption show its box's focus: while the box has the keyboard
// focus and focus cues are shown, the caption draws a focus rectangle.
void tieCaptionsToBoxes(const ControlLookup& control);

}  // namespace torvane::ui
