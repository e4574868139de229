/*
 * Finds a function of a system library: the loaded module if there is one, otherwise the library
 * loaded by full path from the system folder.
 */
#include "SystemFunctions.h"

#include <string>

namespace torvane::platform {

FARPROC findSystemFunction(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    if (module == nullptr) {
        wchar_t folder[MAX_PATH] = {};
        const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
        // Zero is failure; MAX_PATH or more means the folder did not fit.
        if (length == 0 || length >= MAX_PATH) {
            return nullptr;
        }
        module = LoadLibraryW((std::wstring(folder, length) + L"\\" + library).c_str());
    }
    return module == nullptr ? nullptr : GetProcAddress(module, name);
}

}  // namespace torvane::platform
