#pragma once

#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

namespace torvane::testing {

// A drop as Explorer hands one to a window (the HDROP of WM_DROPFILES):
// DROPFILES, then the paths in UTF-16, each ended by a zero, and a second
// zero. Whoever takes the drop frees it (DragFinish).
inline HANDLE makeDrop(const std::vector<std::wstring>& paths) {
    std::wstring list;
    for (const std::wstring& path : paths) list.append(path).push_back(L'\0');
    list.push_back(L'\0');
    if (paths.empty()) list.push_back(L'\0');  // two zeros even then: the list is read up to them
    const std::size_t size = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
    HGLOBAL const memory = GlobalAlloc(GHND, size);
    if (memory == nullptr) return nullptr;
    auto* const bytes = static_cast<unsigned char*>(GlobalLock(memory));
    DROPFILES header{};
    header.pFiles = sizeof(DROPFILES);
    header.fWide = TRUE;
    std::memcpy(bytes, &header, sizeof header);
    std::memcpy(bytes + sizeof header, list.data(), list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return memory;
}

}  // namespace torvane::testing
