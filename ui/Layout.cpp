/*
 * Turns the control table's 96-DPI coordinates and the fixed window size into rectangles at a
 * given DPI, scaling each value with platform::scaled.
 */
#include "Layout.h"

#include "Dpi.h"
#include "SleepFieldBoxes.h"
#include "WindowPlacement.h"

namespace torvane::ui {

using platform::scaled;

RECT controlRect(const ControlRow& row, int dpi) {
    const int left = scaled(row.left, dpi);
    const int top = scaled(row.top, dpi);
    // Left, top, width and height are scaled separately, so the right edge is scaled(left) +
    // scaled(width) rather than scaled(left + width).
    return {left, top, left + scaled(row.width, dpi), top + scaled(row.height, dpi)};
}

RECT upDownRect(const ControlRow& edit, int dpi) {
    // Starts at the edit box's right edge and shares its top and height.
    const int left = scaled(edit.left + edit.width, dpi);
    const int top = scaled(edit.top, dpi);
    return {left, top, left + scaled(kUpDownWidth, dpi), top + scaled(edit.height, dpi)};
}

SIZE clientSize(int dpi) {
    // The frame an empty client area needs at 96 DPI. Subtracting it from the fixed window size
    // gives the 96-DPI client size, which is then scaled.
    const RECT frame = platform::windowRectForClient({0, 0, 0, 0}, kMainWindowStyle, 0, platform::kDefaultDpi);
    const int width = kWindowWidth - (frame.right - frame.left);
    const int height = kWindowHeight - (frame.bottom - frame.top);
    return {scaled(width, dpi), scaled(height, dpi)};
}

RECT centredWindowRect(int dpi) {
    const SIZE client = clientSize(dpi);
    // The outer size is computed from the client size at the same DPI, so the frame matches that
    // DPI.
    const RECT outer = platform::windowRectForClient({0, 0, client.cx, client.cy}, kMainWindowStyle, 0, dpi);
    const int width = outer.right - outer.left;
    const int height = outer.bottom - outer.top;
    const POINT corner = platform::centredOnScreen({width, height});
    return {corner.x, corner.y, corner.x + width, corner.y + height};
}

}  // namespace torvane::ui
