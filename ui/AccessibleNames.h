#pragma once

#include <windows.h>
#include <oleacc.h>

#include <array>
#include <string_view>

#include "ControlTable.h"

namespace torvane::ui {

// What a screen reader calls each control that does not carry its caption
// itself. Labels are not listed: each is called by its own text.

// The check boxes are called by their captions (CaptionedBoxes.h).

// Controls whose meaning shows only in the layout: the sleep fields around
// "到" (named in the core's table, SleepFields.h), the arrow buttons, the
// list inside its group.
struct AccessibleName {
    ControlId id;
    std::wstring_view name;
};

inline constexpr std::array<AccessibleName, 3> kAccessibleNames{{
    {ControlId::MoveUpButton, L"上移"},
    {ControlId::MoveDownButton, L"下移"},
    {ControlId::SwitchList, L"开关顺序"},
}};

// The role of each kind of named control: what the platform's own standard
// object reports for that window class on Windows. Wine's reports the client
// role for buttons and list views, so the role is always given.
struct KindRole {
    ControlKind kind;
    LONG role;
};

inline constexpr std::array<KindRole, 4> kKindRoles{{
    {ControlKind::CheckBox, ROLE_SYSTEM_CHECKBUTTON},
    {ControlKind::EditBox, ROLE_SYSTEM_TEXT},
    {ControlKind::PushButton, ROLE_SYSTEM_PUSHBUTTON},
    {ControlKind::ListView, ROLE_SYSTEM_LIST},
}};

}  // namespace torvane::ui
