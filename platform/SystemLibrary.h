#pragma once

#include <windows.h>

#include <string>

namespace torvane::platform {

// A function of a system DLL that the program needs only now and then (the
// shell for the credit link, the accessibility libraries for a screen
// reader): loaded on first use rather than at start, and always from the
// system folder, never from the program's own. Null when it cannot be had.
// The library stays loaded for the rest of the process.
template <typename Function>
Function systemFunction(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    if (module == nullptr) {
        wchar_t folder[MAX_PATH] = {};
        const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
        if (length == 0 || length >= MAX_PATH) {
            return nullptr;
        }
        module = LoadLibraryW((std::wstring(folder, length) + L"\\" + library).c_str());
    }
    return module == nullptr ? nullptr
                             : reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace torvane::platform
