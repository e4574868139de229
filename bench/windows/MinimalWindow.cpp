// The smallest Win32 window program: one empty top-level window and its
// message loop. A reference for the start-up time of Torvane.exe.
#include <windows.h>

#include "ReferenceWindow.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    torvane::bench::registerReferenceClass(instance, L"MinimalWindow");
    HWND const window = CreateWindowExW(0, L"MinimalWindow", L"MinimalWindow", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                                        CW_USEDEFAULT, CW_USEDEFAULT, 333, 394, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    return torvane::bench::showAndRun(window, showCommand);
}
