/*
 * Wraps button check messages, window text, subclass teardown and class registration, each as one
 * call with its arguments filled in.
 */
#include "Win32Controls.h"

#include <algorithm>

namespace torvane::platform {

bool isChecked(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

void setChecked(HWND button, bool checked) {
    SendMessageW(button, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

std::wstring windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    // One extra unit leaves room for the terminator GetWindowTextW writes; a negative length
    // counts as zero.
    std::wstring text(static_cast<std::size_t>(std::max(length, 0)) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    // Cut to what was actually copied, which can be shorter than the length first reported.
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

LRESULT endSubclass(HWND window, SUBCLASSPROC procedure, UINT_PTR id, WPARAM wParam, LPARAM lParam) {
    RemoveWindowSubclass(window, procedure, id);
    // Always passes WM_NCDESTROY down the chain after the subclass is off the window.
    return DefSubclassProc(window, WM_NCDESTROY, wParam, lParam);
}

void registerWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                         HBRUSH background, int extraBytes) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = extraBytes;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

}  // namespace torvane::platform
