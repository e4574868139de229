#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "ProcessWindows.h"

namespace torvane::testing {

struct ShownMessage {
    HWND box;
    std::wstring title;
    std::wstring text;
    HICON icon = nullptr;  // the box's icon, null without one
};

// The standard message box (#32770) of the given process, if one is shown:
// its title and the text of its message.
inline std::optional<ShownMessage> findMessageBox(DWORD processId) {
    HWND const box = findVisibleWindow(
        processId, [](HWND window) { return classNameOf(window) == L"#32770"; });
    if (box == nullptr) return std::nullopt;

    ShownMessage shown{box, {}, {}, nullptr};
    wchar_t buffer[1024] = {};
    GetWindowTextW(box, buffer, 1024);
    shown.title = buffer;
    // The message is the box's static text that is not the icon.
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[32] = {};
        GetClassNameW(child, className, 32);
        wchar_t text[4096] = {};
        // WM_GETTEXT crosses the process boundary; GetWindowText would not ask.
        SendMessageW(child, WM_GETTEXT, 4096, reinterpret_cast<LPARAM>(text));
        if (_wcsicmp(className, L"Static") != 0) continue;
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            shown.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        } else if (text[0] != L'\0') {
            shown.text = text;
        }
    }
    return shown;
}

}  // namespace torvane::testing
