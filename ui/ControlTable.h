#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "TorvaneVersion.h"

namespace torvane::ui {

enum class ControlKind { Label, CheckBox, RadioButton, ListView, EditBox, PushButton, GroupBox };

enum class InitialState { Plain, Checked, Unchecked, Disabled };

// The controls by role, in table order, which is also their stacking order.
enum class ControlId : std::size_t {
    RecommendationLabel,
    BatteryCalloutLabel,
    BatteryCalloutBox,
    MultiRowRadio,
    SingleRowRadio,
    SwitchList,
    ListMark1,
    TimedBackgroundCleanupBox,
    TimedBackgroundCleanupLabel,
    LockScreen3GTo2GBox,
    LockScreen3GTo2GLabel,
    SleepToLabel,
    SleepEndMinutes,
    SleepEndHours,
    SleepBeginMinutes,
    SleepBeginHours,
    TimedSleepLabel,
    TimedSleepBox,
    CreditLabel,
    MoveUpButton,
    MoveDownButton,
    GenerateButton,
    ListMark2,
    ListMark3,
    TimedActionsGroup,
    ListMark4,
    SwitchOrderGroup,
    ShowTaskBarLabel,
    ShowTaskBarBox,
    PanelDisplayGroup,
};

inline constexpr std::size_t kControlCount = 30;

// One control: where it sits (in its parent's client area, 96-DPI pixels),
// what it shows and how it starts.
struct ControlRow {
    ControlId id;
    std::string_view designerName;  // UTF-8: the name in the original window layout
    ControlKind kind;
    std::optional<ControlId> parent;  // none: the main window
    int left;
    int top;
    int width;
    int height;
    std::wstring_view text;
    InitialState initialState;
    bool focusStop;               // Tab stops here (kFocusOrder says in which order)
    DWORD extraStyle;             // besides what the kind brings
};

const std::array<ControlRow, kControlCount>& controlTable();

// Whether any control sits in this one (the radio buttons' group box).
bool holdsControls(ControlId id);

// Finds a control of the main window.
using ControlLookup = std::function<HWND(ControlId)>;

constexpr std::size_t indexOf(ControlId id) { return static_cast<std::size_t>(id); }
const ControlRow& rowOf(ControlId id);

// Where Tab leads, from the first stop to the last: the stops in reverse
// table order (the lower row in the table first), except the two move
// buttons, which come last, up before down. The sleep fields are skipped
// while disabled.
inline constexpr std::array<ControlId, 14> kFocusOrder{
    ControlId::ShowTaskBarBox,    ControlId::GenerateButton,     ControlId::TimedSleepBox,
    ControlId::SleepBeginHours,   ControlId::SleepBeginMinutes,  ControlId::SleepEndHours,
    ControlId::SleepEndMinutes,   ControlId::LockScreen3GTo2GBox, ControlId::TimedBackgroundCleanupBox,
    ControlId::SingleRowRadio,    ControlId::MultiRowRadio,      ControlId::BatteryCalloutBox,
    ControlId::MoveUpButton,      ControlId::MoveDownButton,
};

// Child-window identifiers: the controls, then the up-down buttons of the
// sleep fields.
constexpr int commandIdOf(ControlId id) { return 1000 + static_cast<int>(indexOf(id)); }
constexpr int upDownCommandIdOf(ControlId edit) { return 2000 + static_cast<int>(indexOf(edit)); }
std::optional<ControlId> controlOfCommand(int commandId);
std::optional<ControlId> editOfUpDownCommand(int commandId);

inline constexpr std::wstring_view kWindowTitle = L"Torvane" TORVANE_VERSION_SHORT_WIDE L"byQuorvash";
// Outer size at 96 DPI, frame and title bar included.
inline constexpr int kWindowWidth = 333;
inline constexpr int kWindowHeight = 394;

// The page the credit label opens.
inline constexpr std::wstring_view kAuthorPage = L"http://www.example.com/quorvash/";

}  // namespace torvane::ui
