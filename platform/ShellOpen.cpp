#include "ShellOpen.h"

#include <windows.h>

#include "SystemLibrary.h"

namespace torvane::platform {

void openWebPage(const std::wstring& address) {
    // A running browser window, when there is one, owns whatever the shell shows.
    HWND const owner = FindWindowExW(nullptr, nullptr, nullptr, L"Microsoft Internet Explorer");
    using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    if (const auto shellExecute = systemFunction<ShellExecuteFunction>(L"shell32.dll", "ShellExecuteW")) {
        shellExecute(owner, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
}

}  // namespace torvane::platform
