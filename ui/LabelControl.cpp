#include "LabelControl.h"

#include <string>

#include "Win32Controls.h"
#include "Win32Resources.h"

namespace torvane::ui {
namespace {

// The font handed over with WM_SETFONT lives in the window's extra bytes.
constexpr int kFontSlot = 0;

UINT textFormat(DWORD style) {
    return (style & kLabelWrapStyle) != 0 ? DT_CENTER | DT_WORDBREAK
                                          : DT_LEFT | DT_SINGLELINE | DT_VCENTER;
}

HFONT fontOf(HWND label) {
    auto font = reinterpret_cast<HFONT>(GetWindowLongPtrW(label, kFontSlot));
    return font != nullptr ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void draw(HWND label, HDC dc) {
    RECT area{};
    GetClientRect(label, &area);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));

    const platform::SelectionScope font(dc, fontOf(label));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    std::wstring text = platform::windowText(label);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(label, GWL_STYLE));
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &area, textFormat(style));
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
        draw(label, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_SETFONT:
        SetWindowLongPtrW(label, kFontSlot, static_cast<LONG_PTR>(wParam));
        if (LOWORD(lParam) != 0) {
            InvalidateRect(label, nullptr, TRUE);
        }
        return 0;
    case WM_GETFONT:
        return GetWindowLongPtrW(label, kFontSlot);
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcW(label, message, wParam, lParam);
        InvalidateRect(label, nullptr, TRUE);
        return result;
    }
    case WM_LBUTTONDOWN:
        if ((GetWindowLongPtrW(label, GWL_STYLE) & kLabelNotifyPressStyle) != 0) {
            SendMessageW(GetParent(label), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(label), kLabelPressed),
                         reinterpret_cast<LPARAM>(label));
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(label, message, wParam, lParam);
}

}  // namespace

void registerLabelClass(HINSTANCE instance) {
    platform::registerWindowClass(instance, kLabelClassName, labelProc, nullptr, sizeof(HFONT));
}

}  // namespace torvane::ui
