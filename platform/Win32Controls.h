#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

namespace torvane::platform {

// Small typed wrappers over the control messages the program sends in more
// than one place.

// True only for BST_CHECKED: unchecked and indeterminate read as not checked.
bool isChecked(HWND button);
// Checks or clears a box or radio button without a click: no BN_CLICKED, and
// the other buttons of a radio group stay as they are.
void setChecked(HWND button, bool checked);

// The whole window text, however long.
std::wstring windowText(HWND window);

// Registers a window class of this module with the arrow cursor. Registering
// a class that exists already (a second window in one process) fails
// harmlessly.
void registerWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                         HBRUSH background = nullptr, int extraBytes = 0);

// What every subclass procedure of the program does with WM_NCDESTROY, the
// last message a window gets: takes itself off the window, then passes the
// message on down the chain, and returns what that gives. A subclass that
// owns data frees it after this call.
LRESULT endSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, WPARAM wParam, LPARAM lParam);

}  // namespace torvane::platform
