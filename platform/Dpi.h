#pragma once

#include <windows.h>

namespace torvane::platform {

// Display scale. The per-monitor functions of Windows 8.1 and 10 are looked
// up at run time, never imported, so the program still starts on Windows 7,
// where the system DPI is the only one.

inline constexpr int kDefaultDpi = 96;

// A length of the 96-DPI layout at another DPI.
inline int scaled(int length, int dpi) { return MulDiv(length, dpi, kDefaultDpi); }

// The DPI the whole screen was set up with (the system DPI).
int systemDpi();

// The DPI of the monitor the window is on, as far as this Windows knows it.
int dpiOfWindow(HWND window);

// Asks Windows 10 1607 to scale the window's frame and title bar with its
// DPI; to be called while the window handles WM_NCCREATE.
void scaleFrameWithDpi(HWND window);

// The outer rectangle of a window whose client area is `client`, with the
// frame and title bar the given DPI gives it.
RECT windowRectForClient(RECT client, DWORD style, DWORD exStyle, int dpi);

// GetSystemMetrics at a DPI (icon sizes, for instance).
int systemMetric(int index, int dpi);

}  // namespace torvane::platform
