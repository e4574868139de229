#pragma once

#include <windows.h>

namespace torvane::testing {

// A window's rectangle in its parent's client area.
inline RECT rectInParent(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A window's rectangle in the client area of another (an ancestor).
inline RECT rectIn(HWND window, HWND ancestor) {
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, ancestor, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace torvane::testing
