#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace torvane::testing {

// The built Torvane.exe that CTest names in TORVANE_EXE: a Unix path, which
// Wine reaches through its Z: drive, or a Windows path.
inline std::wstring releasedProgramPath() {
    const DWORD size = GetEnvironmentVariableW(L"TORVANE_EXE", nullptr, 0);
    if (size == 0) return {};
    std::wstring path(size, L'\0');
    path.resize(GetEnvironmentVariableW(L"TORVANE_EXE", path.data(), size));
    for (wchar_t& c : path) {
        if (c == L'/') c = L'\\';
    }
    if (!path.empty() && path.front() == L'\\') path = L"Z:" + path;
    return path;
}

// The whole file, empty when it cannot be read.
inline std::vector<unsigned char> fileBytes(const std::wstring& path) {
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::vector<unsigned char> bytes;
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) && size.QuadPart > 0 && size.QuadPart < (1 << 30)) {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        DWORD read = 0;
        if (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) || read != bytes.size()) {
            bytes.clear();
        }
    }
    CloseHandle(file);
    return bytes;
}

}  // namespace torvane::testing
