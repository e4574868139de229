#include "Dpi.h"

#include "SystemFunctions.h"
#include "Win32Resources.h"

namespace torvane::platform {

int systemDpi() {
    const WindowDcScope screen(nullptr, false);
    const int dpi = GetDeviceCaps(screen.dc(), LOGPIXELSY);
    return dpi > 0 ? dpi : kDefaultDpi;
}

int dpiOfWindow(HWND window) {
    // Windows 10 1607 and later know the window's own DPI.
    if (const auto getDpiForWindow = kGetDpiForWindow.find()) {
        if (const UINT dpi = getDpiForWindow(window); dpi != 0) {
            return static_cast<int>(dpi);
        }
    }
    // Windows 8.1 and 10 before 1607: the DPI of the monitor it is on.
    if (const auto getDpiForMonitor = kGetDpiForMonitor.find()) {
        constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI
        UINT x = 0;
        UINT y = 0;
        HMONITOR const monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
        if (SUCCEEDED(getDpiForMonitor(monitor, kEffectiveDpi, &x, &y)) && y != 0) {
            return static_cast<int>(y);
        }
    }
    return systemDpi();
}

void scaleFrameWithDpi(HWND window) {
    // Only Windows 10 1607 has it, and there only a per-monitor (v1) window
    // needs it; later versions scale the frame of a per-monitor v2 window
    // themselves.
    if (const auto enable = kEnableNonClientDpiScaling.find()) {
        enable(window);
    }
}

RECT windowRectForClient(RECT client, DWORD style, DWORD exStyle, int dpi) {
    RECT outer = client;
    if (const auto adjust = kAdjustWindowRectExForDpi.find()) {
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
    if (const auto forDpi = kGetSystemMetricsForDpi.find()) {
        return forDpi(index, static_cast<UINT>(dpi));
    }
    return MulDiv(GetSystemMetrics(index), dpi, systemDpi());
}

}  // namespace torvane::platform
