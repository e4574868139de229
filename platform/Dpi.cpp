#include "Dpi.h"

#include "Win32Resources.h"

namespace torvane::platform {
namespace {

// A user32 function that this Windows may lack.
template <typename Function>
Function user32Function(const char* name) {
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);

}  // namespace

int systemDpi() {
    const WindowDcScope screen(nullptr, false);
    const int dpi = GetDeviceCaps(screen.dc(), LOGPIXELSY);
    return dpi > 0 ? dpi : kDefaultDpi;
}

int dpiOfWindow(HWND window) {
    if (const auto getDpiForWindow = user32Function<GetDpiForWindowFunction>("GetDpiForWindow")) {
        if (const UINT dpi = getDpiForWindow(window); dpi != 0) {
            return static_cast<int>(dpi);
        }
    }
    return systemDpi();
}

RECT windowRectForClient(RECT client, DWORD style, DWORD exStyle, int dpi) {
    RECT outer = client;
    if (const auto adjust = user32Function<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi")) {
        if (adjust(&outer, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
            return outer;
        }
    }
    // Only the system DPI's frame is known here: the frame is scaled from it.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const int system = systemDpi();
    outer.left += MulDiv(frame.left, dpi, system);
    outer.top += MulDiv(frame.top, dpi, system);
    outer.right += MulDiv(frame.right, dpi, system);
    outer.bottom += MulDiv(frame.bottom, dpi, system);
    return outer;
}

int systemMetric(int index, int dpi) {
    if (const auto forDpi = user32Function<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi")) {
        return forDpi(index, static_cast<UINT>(dpi));
    }
    return MulDiv(GetSystemMetrics(index), dpi, systemDpi());
}

}  // namespace torvane::platform
