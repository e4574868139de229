#pragma once

#include <windows.h>

#include <string>

#include "ProgramFolder.h"

namespace torvane::testing {

// The user's temp folder, with a backslash at the end.
inline std::wstring tempFolderPath() {
    wchar_t base[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, base);
    return base;
}

// A fresh folder under the user's temp folder (or under `base`, which ends
// in a backslash), removed with its files.
class TempFolder {
public:
    explicit TempFolder(const std::wstring& base = tempFolderPath()) {
        for (unsigned attempt = GetTickCount() ^ GetCurrentProcessId();; ++attempt) {
            std::wstring candidate = base + L"torvane-" + std::to_wstring(attempt);
            if (CreateDirectoryW(candidate.c_str(), nullptr)) {
                path_ = candidate;
                break;
            }
            if (GetLastError() != ERROR_ALREADY_EXISTS) break;  // no folder to make one in
        }
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        if (!path_.empty()) removeTree(path_);
    }

    const std::wstring& path() const { return path_; }
    std::wstring file(const std::wstring& name) const { return path_ + L"\\" + name; }
    // Renames the folder; from then on it is removed under its new name.
    bool moveTo(const std::wstring& newPath) {
        if (!MoveFileW(path_.c_str(), newPath.c_str())) {
            return false;
        }
        path_ = newPath;
        return true;
    }

private:
    // Paths past MAX_PATH are reached with their \\?\ form.
    static void removeTree(const std::wstring& folder) {
        WIN32_FIND_DATAW found{};
        HANDLE search = FindFirstFileW(platform::extendedLengthPath(folder + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                if (name == L"." || name == L"..") continue;
                const std::wstring full = folder + L"\\" + name;
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    removeTree(full);
                } else {
                    SetFileAttributesW(platform::extendedLengthPath(full).c_str(), FILE_ATTRIBUTE_NORMAL);
                    DeleteFileW(platform::extendedLengthPath(full).c_str());
                }
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(platform::extendedLengthPath(folder).c_str());
    }

    std::wstring path_;
};

// Whole-file helpers for checking what the program wrote.
inline bool fileExists(const std::wstring& path) {
    return GetFileAttributesW(platform::extendedLengthPath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

inline std::string readFile(const std::wstring& path) {
    HANDLE file = CreateFileW(platform::extendedLengthPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
        bytes.append(buffer, read);
    }
    CloseHandle(file);
    return bytes;
}

inline bool writeFile(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    return CloseHandle(file) && ok;
}

}  // namespace torvane::testing
