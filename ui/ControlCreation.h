#pragma once

#include <windows.h>

#include "ControlTable.h"

namespace torvane::ui {

// Creates one control of the table under its parent, on top of the parent's
// other children, in its initial state, placed for the DPI and with the
// given font.
HWND createControl(const ControlRow& row, HWND parent, HINSTANCE instance, HFONT font, int dpi);

// Creates the up-down button against the right edge of a sleep edit box,
// on top of the parent's other children.
HWND createUpDown(const ControlRow& edit, HWND parent, HINSTANCE instance, int dpi);

}  // namespace torvane::ui
