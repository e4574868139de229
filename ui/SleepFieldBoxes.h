#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "ControlTable.h"
#include "SleepFields.h"

namespace torvane::ui {

// The window's side of the core's four sleep fields (SleepFields.h): an edit
// box each, with its own up-down button.

struct SleepFieldBox {
    SleepFieldRole role;
    ControlId edit;
};

// In the core's table order.
inline constexpr std::array<SleepFieldBox, 4> kSleepFieldBoxes{{
    {SleepFieldRole::BeginHours, ControlId::SleepBeginHours},
    {SleepFieldRole::BeginMinutes, ControlId::SleepBeginMinutes},
    {SleepFieldRole::EndHours, ControlId::SleepEndHours},
    {SleepFieldRole::EndMinutes, ControlId::SleepEndMinutes},
}};

constexpr bool boxesFollowRoleOrder() {
    for (std::size_t i = 0; i < kSleepFieldBoxes.size(); ++i) {
        if (static_cast<std::size_t>(kSleepFieldBoxes[i].role) != i) return false;
    }
    return kSleepFieldBoxes.size() == kSleepFields.size();
}
static_assert(boxesFollowRoleOrder(), "one box for each field, in role order");

constexpr ControlId editOf(SleepFieldRole role) { return kSleepFieldBoxes[static_cast<std::size_t>(role)].edit; }

// The field an edit box shows; none for any other control.
constexpr std::optional<SleepFieldRole> sleepFieldOf(ControlId control) {
    for (const SleepFieldBox& box : kSleepFieldBoxes) {
        if (box.edit == control) return box.role;
    }
    return std::nullopt;
}

// The order in which the sleep check box enables or disables the boxes.
inline constexpr std::array<ControlId, 4> kSleepFieldEnablingOrder{
    ControlId::SleepEndMinutes, ControlId::SleepBeginMinutes, ControlId::SleepBeginHours, ControlId::SleepEndHours};

inline constexpr int kUpDownWidth = 18;

namespace detail {

// A starting text widened when the program is compiled, kept for a view to
// point into; the core's are a few ASCII digits.
struct WideStartingText {
    std::array<wchar_t, 4> units{};
    std::size_t size = 0;
};

constexpr std::array<WideStartingText, kSleepFields.size()> widenedStartingTexts() {
    std::array<WideStartingText, kSleepFields.size()> texts{};
    for (std::size_t i = 0; i < kSleepFields.size(); ++i) {
        for (const char digit : kSleepFields[i].startingText) {
            texts[i].units[texts[i].size++] = static_cast<wchar_t>(digit);
        }
    }
    return texts;
}

inline constexpr std::array<WideStartingText, kSleepFields.size()> kWideStartingTexts = widenedStartingTexts();

}  // namespace detail

// The text a field's edit box is created with: the core's starting text.
constexpr std::wstring_view startingTextOf(SleepFieldRole role) {
    const detail::WideStartingText& text = detail::kWideStartingTexts[static_cast<std::size_t>(role)];
    return {text.units.data(), text.size};
}

// Subclasses a sleep edit box: drops typed characters the core's typing
// filter rejects, draws a plain one-pixel border and centres the single line
// of text vertically in the box.
void installSleepFieldBehaviour(HWND edit);

// Handles an up-down button's step notification for its edit box: writes the
// core's stepped value, selects it all and gives the box the focus.
void stepSleepField(HWND edit, const SleepField& field, bool up);

// What a click on the sleep check box does, reading the box once: the four
// boxes and their up-downs enabled while it is checked and disabled while
// not, in kSleepFieldEnablingOrder. A disabled box keeps its text.
void followSleepBox(const ControlLookup& control, const ControlLookup& upDownOf);

}  // namespace torvane::ui
