#include "ProgramFolder.h"

#include <windows.h>

namespace torvane::platform {
namespace {

// The full module path, however long: the buffer grows until the path fits.
std::optional<std::wstring> modulePath() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return std::nullopt;
        }
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        if (buffer.size() >= 1 << 20) {
            return std::nullopt;  // no real path is this long
        }
        buffer.assign(buffer.size() * 2, L'\0');
    }
}

}  // namespace

std::wstring folderOfModulePath(std::wstring_view modulePath) {
    const std::size_t cut = modulePath.rfind(L'\\');
    return cut == std::wstring_view::npos ? std::wstring() : std::wstring(modulePath.substr(0, cut));
}

std::wstring extendedLengthPath(std::wstring path) {
    constexpr std::wstring_view kPrefix = L"\\\\?\\";
    if (path.size() < MAX_PATH || path.compare(0, kPrefix.size(), kPrefix) == 0) {
        return path;
    }
    if (path.compare(0, 2, L"\\\\") == 0) {
        return L"\\\\?\\UNC\\" + path.substr(2);
    }
    return std::wstring(kPrefix) + path;
}

std::optional<std::wstring> programFolder() {
    const std::optional<std::wstring> path = modulePath();
    if (!path) {
        return std::nullopt;
    }
    return folderOfModulePath(*path);
}

std::optional<std::wstring> establishProgramFolder() {
    std::optional<std::wstring> folder = programFolder();
    if (folder) {
        // Whether this works plays no part: every file path is built from the folder.
        SetCurrentDirectoryW(folder->c_str());
    }
    return folder;
}

}  // namespace torvane::platform
