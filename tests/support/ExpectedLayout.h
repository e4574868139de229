#pragma once

#include <windows.h>

#include <array>

#include "ControlTable.h"

namespace torvane::testing {

// The window's layout at 96 DPI written out here, apart from the program's
// own control table, so that a mistyped or swapped coordinate there shows.
// Other scales are these figures scaled.

struct ExpectedPlace {
    ui::ControlId id;
    int left, top, width, height;  // in the parent's client area
};

// Every control in table order. The two radio buttons are placed in their
// group box; everything else in the main window.
inline constexpr std::array<ExpectedPlace, 30> kExpectedPlaces{{
    {ui::ControlId::RecommendationLabel, 136, 282, 192, 37},
    {ui::ControlId::BatteryCalloutLabel, 168, 25, 66, 13},
    {ui::ControlId::BatteryCalloutBox, 150, 24, 16, 16},
    {ui::ControlId::MultiRowRadio, 99, 42, 70, 16},
    {ui::ControlId::SingleRowRadio, 9, 42, 72, 16},
    {ui::ControlId::SwitchList, 15, 20, 77, 331},
    {ui::ControlId::ListMark1, 9, 77, 24, 24},
    {ui::ControlId::TimedBackgroundCleanupBox, 149, 158, 16, 16},
    {ui::ControlId::TimedBackgroundCleanupLabel, 167, 159, 72, 13},
    {ui::ControlId::LockScreen3GTo2GBox, 149, 132, 16, 16},
    {ui::ControlId::LockScreen3GTo2GLabel, 167, 133, 73, 13},
    {ui::ControlId::SleepToLabel, 225, 209, 11, 24},
    {ui::ControlId::SleepEndMinutes, 276, 209, 16, 24},
    {ui::ControlId::SleepEndHours, 242, 209, 16, 24},
    {ui::ControlId::SleepBeginMinutes, 183, 209, 16, 24},
    {ui::ControlId::SleepBeginHours, 149, 209, 16, 24},
    {ui::ControlId::TimedSleepLabel, 167, 185, 56, 13},
    {ui::ControlId::TimedSleepBox, 149, 184, 16, 16},
    {ui::ControlId::CreditLabel, 158, 333, 138, 24},
    {ui::ControlId::MoveUpButton, 97, 86, 24, 24},
    {ui::ControlId::MoveDownButton, 97, 121, 24, 24},
    {ui::ControlId::GenerateButton, 185, 248, 83, 24},
    {ui::ControlId::ListMark2, 9, 142, 24, 24},
    {ui::ControlId::ListMark3, 9, 207, 24, 24},
    {ui::ControlId::TimedActionsGroup, 139, 108, 180, 134},
    {ui::ControlId::ListMark4, 9, 272, 24, 24},
    {ui::ControlId::SwitchOrderGroup, 8, 6, 121, 352},
    {ui::ControlId::ShowTaskBarLabel, 167, 72, 66, 13},
    {ui::ControlId::ShowTaskBarBox, 149, 71, 16, 16},
    {ui::ControlId::PanelDisplayGroup, 139, 6, 180, 90},
}};

constexpr bool placesFollowTableOrder() {
    for (std::size_t i = 0; i < kExpectedPlaces.size(); ++i) {
        if (ui::indexOf(kExpectedPlaces[i].id) != i) return false;
    }
    return kExpectedPlaces.size() == ui::kControlCount;
}
static_assert(placesFollowTableOrder(), "one place for every control, in table order");

inline const ExpectedPlace& expectedPlaceOf(ui::ControlId id) { return kExpectedPlaces[ui::indexOf(id)]; }

// Where the window shows what does not sit directly in it: the radio
// buttons, and the up-down buttons against the sleep fields' right edges (no
// row of the table); all in the main window's client area.
struct ExpectedWindowPlace {
    ui::ControlId id;  // the radio button, or the sleep field of the up-down
    bool upDown;
    int left, top, width, height;
};

inline constexpr std::array<ExpectedWindowPlace, 6> kExpectedWindowPlaces{{
    {ui::ControlId::SingleRowRadio, false, 148, 48, 72, 16},
    {ui::ControlId::MultiRowRadio, false, 238, 48, 70, 16},
    {ui::ControlId::SleepBeginHours, true, 165, 209, 18, 24},
    {ui::ControlId::SleepBeginMinutes, true, 199, 209, 18, 24},
    {ui::ControlId::SleepEndHours, true, 258, 209, 18, 24},
    {ui::ControlId::SleepEndMinutes, true, 292, 209, 18, 24},
}};

// The focus keys of the layout: the controls that are focus stops, ordered
// by key and, for equal keys, in reverse table order. Every other control
// is no stop.
struct ExpectedFocusKey {
    ui::ControlId id;
    int key;
};

inline constexpr std::array<ExpectedFocusKey, 14> kExpectedFocusKeys{{
    {ui::ControlId::BatteryCalloutBox, 0},
    {ui::ControlId::MultiRowRadio, 0},
    {ui::ControlId::SingleRowRadio, 0},
    {ui::ControlId::TimedBackgroundCleanupBox, 0},
    {ui::ControlId::LockScreen3GTo2GBox, 0},
    {ui::ControlId::SleepEndMinutes, 0},
    {ui::ControlId::SleepEndHours, 0},
    {ui::ControlId::SleepBeginMinutes, 0},
    {ui::ControlId::SleepBeginHours, 0},
    {ui::ControlId::TimedSleepBox, 0},
    {ui::ControlId::MoveUpButton, 1},
    {ui::ControlId::MoveDownButton, 2},
    {ui::ControlId::GenerateButton, 0},
    {ui::ControlId::ShowTaskBarBox, 0},
}};

inline bool isExpectedFocusStop(ui::ControlId id) {
    for (const ExpectedFocusKey& stop : kExpectedFocusKeys) {
        if (stop.id == id) return true;
    }
    return false;
}

// The outer size of the window at 96 DPI, frame and title bar included.
inline constexpr SIZE kExpectedWindowSize{333, 394};

// The switch list's one column.
inline constexpr int kExpectedColumnWidth = 70;

inline int scaledTo(int dpi, int length) { return MulDiv(length, dpi, 96); }

}  // namespace torvane::testing
