#pragma once

#include <windows.h>

#include "ControlTable.h"

namespace torvane::ui {

// The layout is kept in 96-DPI pixels (the control table) and scaled to the
// window's DPI here, place and size each on its own, so every control keeps
// its proportions at any scale and is exactly the table's at 96 DPI.

// The main window's frame: title bar with the window menu and a close
// button, fixed size.
inline constexpr DWORD kMainWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

// A control's rectangle in its parent's client area.
RECT controlRect(const ControlRow& row, int dpi);

// The up-down button against the right edge of a sleep edit box.
RECT upDownRect(const ControlRow& edit, int dpi);

// The main window's client area: the one a 333 x 394 window has at 96 DPI,
// scaled.
SIZE clientSize(int dpi);

// The main window's outer rectangle at this DPI, centred on the primary
// screen.
RECT centredWindowRect(int dpi);

}  // namespace torvane::ui
