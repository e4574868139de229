/*
 * A custom window class for captions. labelProc paints the face colour and the window text in the
 * font given with WM_SETFONT, optionally with a focus rectangle. It can report presses and clicks
 * to the parent as WM_COMMAND. Per-window state lives in two extra-byte slots reserved by
 * registerLabelClass: the font handle and the focus-cue flag. Screen readers get the label as
 * static text through WM_GETOBJECT.
 */
#include "LabelControl.h"

#include <windowsx.h>

#include <string>

#include <oleacc.h>

#include "Accessibility.h"
#include "Win32Controls.h"
#include "Win32Resources.h"

namespace torvane::ui {
namespace {

// The window's extra bytes: the font handed over with WM_SETFONT, and
// whether to show the focus cue.
constexpr int kFontSlot = 0;
// The second slot directly follows the first; registerLabelClass reserves room for exactly these
// two.
constexpr int kFocusCueSlot = sizeof(LONG_PTR);

UINT textFormat(DWORD style) {
    // DT_VCENTER only takes effect with DT_SINGLELINE, so wrapped text runs from the top.
    return (style & kLabelWrapStyle) != 0 ? DT_CENTER | DT_WORDBREAK
                                          : DT_LEFT | DT_SINGLELINE | DT_VCENTER;
}

HFONT fontOf(HWND label) {
    auto font = reinterpret_cast<HFONT>(GetWindowLongPtrW(label, kFontSlot));
    // A label that was never given a font has a zero slot, because extra window bytes start
    // zeroed, so it draws in the stock GUI font.
    return font != nullptr ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void draw(HWND label, HDC dc) {
    RECT area{};
    GetClientRect(label, &area);
    // The whole client area is filled here, which is why WM_ERASEBKGND does nothing.
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));

    const platform::SelectionScope font(dc, fontOf(label));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    std::wstring text = platform::windowText(label);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(label, GWL_STYLE));
    const UINT format = textFormat(style);
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &area, format);

    if (GetWindowLongPtrW(label, kFocusCueSlot) != 0) {
        // Around the one line of text, a pixel off it, inside the label.
        RECT line = area;
        DrawTextW(dc, text.data(), static_cast<int>(text.size()), &line, format | DT_CALCRECT);
        const int height = line.bottom - line.top;
        // Centred vertically, as single-line text is. An area 20 high with text 14 high gives top
        // 3 and bottom 17, which inflate to 2 and 18 and are then clipped to the area.
        line.top = area.top + (area.bottom - area.top - height) / 2;
        line.bottom = line.top + height;
        InflateRect(&line, 1, 1);
        RECT cue{};
        IntersectRect(&cue, &line, &area);
        DrawFocusRect(dc, &cue);
    }
}

void notifyParent(HWND label, WORD code) {
    SendMessageW(GetParent(label), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(label), code),
                 reinterpret_cast<LPARAM>(label));
}

LRESULT CALLBACK labelProc(HWND label, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;  // painted whole in WM_PAINT
    case WM_PAINT: {
        const platform::PaintScope paint(label);
        draw(label, paint.dc());
        return 0;
    }
    case WM_PRINTCLIENT:
        // Draws into the device context the caller passes in wParam.
        draw(label, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_SETFONT:
        SetWindowLongPtrW(label, kFontSlot, static_cast<LONG_PTR>(wParam));
        // The low word of lParam is the redraw flag of WM_SETFONT.
        if (LOWORD(lParam) != 0) {
            InvalidateRect(label, nullptr, TRUE);
        }
        return 0;
    case WM_GETFONT:
        return GetWindowLongPtrW(label, kFontSlot);
    case WM_GETOBJECT:
        // A screen reader reads a label as static text under its own text.
        if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
            // When no object is answered, the message falls through to DefWindowProcW.
            if (const LRESULT answer = answerAccessibleObject(label, platform::windowText(label),
                                                              ROLE_SYSTEM_STATICTEXT, wParam)) {
                return answer;
            }
        }
        break;
    case WM_SETTEXT: {
        // DefWindowProcW stores the text but does not repaint this class, so the label is
        // invalidated afterwards.
        const LRESULT result = DefWindowProcW(label, message, wParam, lParam);
        InvalidateRect(label, nullptr, TRUE);
        return result;
    }
    case kLabelShowFocusCue:
        // Writes and repaints only when the stored flag actually changes; the stored value is
        // always 1 or 0.
        if ((GetWindowLongPtrW(label, kFocusCueSlot) != 0) != (wParam != FALSE)) {
            SetWindowLongPtrW(label, kFocusCueSlot, wParam != FALSE);
            InvalidateRect(label, nullptr, TRUE);
        }
        return 0;
    case WM_LBUTTONDOWN: {
        const auto style = GetWindowLongPtrW(label, GWL_STYLE);
        if ((style & kLabelNotifyPressStyle) != 0) {
            notifyParent(label, kLabelPressed);
        }
        if ((style & kLabelNotifyClickStyle) != 0) {
            // Capturing the mouse makes the release arrive here even when it happens off the
            // label.
            SetCapture(label);
        }
        break;
    }
    case WM_LBUTTONUP:
        // Only a press that began on this label can complete a click.
        if (GetCapture() == label) {
            ReleaseCapture();
            RECT area{};
            GetClientRect(label, &area);
            // Coordinates are signed, because with capture a release left of or above the label
            // gives negative values.
            const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            // A release outside the client area is not a click.
            if (PtInRect(&area, at)) {
                notifyParent(label, kLabelClicked);
            }
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(label, message, wParam, lParam);
}

}  // namespace

void registerLabelClass(HINSTANCE instance) {
    // Two LONG_PTR slots of extra bytes: the font and the focus-cue flag.
    platform::registerWindowClass(instance, kLabelClassName, labelProc, nullptr, 2 * sizeof(LONG_PTR));
}

}  // namespace torvane::ui
