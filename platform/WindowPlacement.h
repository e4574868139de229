#pragma once

#include <windows.h>

namespace torvane::platform {

// Where a top-level window sits and how large its client area is.

// The top-left corner that centres a window of this outer size on the whole
// primary screen, not its work area.
POINT centredOnScreen(SIZE outer);

// Moves the window there, keeping its size.
void centreOnScreen(HWND window);

// Makes the client area exactly `wanted`, keeping the top-left corner; true
// when the window had to be resized. Where Windows scales the frame with the
// DPI (10 1703 and later, and 1607 after scaleFrameWithDpi) this changes
// nothing; where it does not (8.1, 10 1507 and 1511), the frame keeps the
// size of another scale, and neither the rectangle Windows suggests nor one
// worked out from the system's frame would leave the client area its size.
bool fitClientArea(HWND window, SIZE wanted);

}  // namespace torvane::platform
