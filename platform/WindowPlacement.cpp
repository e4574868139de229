/*
 * Places top-level windows by the primary screen and sets the client area by growing or shrinking
 * the outer rectangle.
 */
#include "WindowPlacement.h"

namespace torvane::platform {

POINT centredOnScreen(SIZE outer) {
    return {(GetSystemMetrics(SM_CXSCREEN) - outer.cx) / 2, (GetSystemMetrics(SM_CYSCREEN) - outer.cy) / 2};
}

void centreOnScreen(HWND window) {
    RECT outer{};
    GetWindowRect(window, &outer);
    const POINT corner = centredOnScreen({outer.right - outer.left, outer.bottom - outer.top});
    SetWindowPos(window, nullptr, corner.x, corner.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool fitClientArea(HWND window, SIZE wanted) {
    RECT client{};
    GetClientRect(window, &client);
    // The client rectangle starts at 0,0, so right is its width: wanting 800 with a 784-wide
    // client adds 16 to the outer width.
    const int wider = wanted.cx - client.right;
    const int taller = wanted.cy - client.bottom;
    if (wider == 0 && taller == 0) {
        return false;
    }
    RECT outer{};
    GetWindowRect(window, &outer);
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + wider, outer.bottom - outer.top + taller,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

}  // namespace torvane::platform
