#pragma once

#include <windows.h>

#include <string>

namespace torvane::platform {

// Small typed wrappers over the control messages the program sends in more
// than one place.

// True only for BST_CHECKED: unchecked and indeterminate read as not checked.
bool isChecked(HWND button);

// The whole window text, however long.
std::wstring windowText(HWND window);

// Registers a window class of this module with the arrow cursor. Registering
// a class that exists already (a second window in one process) fails
// harmlessly.
void registerWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                         HBRUSH background = nullptr, int extraBytes = 0);

}  // namespace torvane::platform
