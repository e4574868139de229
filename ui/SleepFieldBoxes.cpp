#include "SleepFieldBoxes.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "Win32Controls.h"
#include "Win32Resources.h"

namespace torvane::ui {
namespace {

constexpr UINT_PTR kSubclassId = 1;

// Height of one line of the box's font.
int lineHeight(HWND edit) {
    const platform::WindowDcScope dc(edit, false);
    auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0));
    const platform::SelectionScope selection(dc.dc(), font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.dc(), &metrics);
    return metrics.tmHeight;
}

// The box draws its own one-pixel border around the whole box and keeps the
// client area to one text line in the middle, so the line sits centred.
LRESULT centreClientArea(HWND edit, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = DefSubclassProc(edit, WM_NCCALCSIZE, wParam, lParam);
    RECT& client = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0];
    const int height = client.bottom - client.top;
    const int band = std::max(1, (height - lineHeight(edit)) / 2);
    client.left += 1;
    client.right -= 1;
    client.top += band;
    client.bottom = std::max(client.top, client.bottom - band);
    return result;
}

// Paints the border and the bands above and below the text line like the
// rest of the box.
void paintFrame(HWND edit) {
    RECT window{};
    GetWindowRect(edit, &window);
    RECT client{};
    GetClientRect(edit, &client);
    MapWindowPoints(edit, nullptr, reinterpret_cast<POINT*>(&client), 2);
    const RECT whole{0, 0, window.right - window.left, window.bottom - window.top};
    const RECT above{1, 1, whole.right - 1, client.top - window.top};
    const RECT below{1, client.bottom - window.top, whole.right - 1, whole.bottom - 1};

    const platform::WindowDcScope dc(edit, true);
    // The brush the box paints its own area with comes from the parent.
    const bool enabled = IsWindowEnabled(edit) != FALSE;
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(edit),
                                                       enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc.dc()),
                                                       reinterpret_cast<LPARAM>(edit)));
    if (brush == nullptr) {
        brush = GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE);
    }
    FillRect(dc.dc(), &above, brush);
    FillRect(dc.dc(), &below, brush);
    FrameRect(dc.dc(), &whole, GetSysColorBrush(COLOR_WINDOWFRAME));
}

LRESULT CALLBACK sleepFieldProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR) {
    switch (message) {
    case WM_CHAR:
        if (!isAcceptedTypedUnit(static_cast<wchar_t>(wParam))) {
            return 0;
        }
        break;
    case WM_NCCALCSIZE:
        if (wParam != FALSE) {
            return centreClientArea(edit, wParam, lParam);
        }
        break;
    case WM_NCPAINT: {
        const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        paintFrame(edit);
        return result;
    }
    case WM_SETFONT: {
        const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        SetWindowPos(edit, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        return result;
    }
    case WM_ENABLE:
        RedrawWindow(edit, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
        break;
    case WM_NCDESTROY:
        return platform::endSubclass(edit, sleepFieldProc, kSubclassId, wParam, lParam);
    default:
        break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void installSleepFieldBehaviour(HWND edit) {
    SetWindowSubclass(edit, sleepFieldProc, kSubclassId, 0);
    // No length limit: the platform's default stops a paste at 30,000
    // characters; zero asks for the largest limit it has.
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
}

void stepSleepField(HWND edit, const SleepField& field, bool up) {
    if (!IsWindowEnabled(edit) || !IsWindowVisible(edit)) {
        return;
    }
    const std::wstring stepped = std::to_wstring(steppedValue(platform::windowText(edit), field, up));
    SetWindowTextW(edit, stepped.c_str());
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
    SetFocus(edit);
}

void followSleepBox(const ControlLookup& control, const ControlLookup& upDownOf) {
    const BOOL enable = platform::isChecked(control(ControlId::TimedSleepBox)) ? TRUE : FALSE;
    for (const ControlId edit : kSleepFieldEnablingOrder) {
        EnableWindow(control(edit), enable);
        EnableWindow(upDownOf(edit), enable);
    }
}

}  // namespace torvane::ui
