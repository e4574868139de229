#pragma once

#include <windows.h>

namespace torvane::ui {

// The main window's own messages, which its controls send to it
// (GetAncestor(control, GA_ROOT)).

// Nonzero while focus cues are to be shown (after keyboard navigation, or
// always when the user asked for them).
inline constexpr UINT kQueryFocusCues = WM_APP + 1;

// Puts the window's thread in a COM apartment, once, for as long as the
// window lives: before the first object is handed to a screen reader.
inline constexpr UINT kEnterComApartment = WM_APP + 2;

}  // namespace torvane::ui
