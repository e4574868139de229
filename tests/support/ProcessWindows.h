/*
 * Finds a process's visible top-level windows and reads their class names and titles.
 * findVisibleWindow passes a Search record to EnumWindows through the LPARAM and stops at the
 * first window the predicate accepts; classNameOf and titleOf read into fixed buffers, so longer
 * names come back cut short.
 */
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace torvane::testing {

// The first visible top-level window of a process (any process for 0) that
// `matches` accepts.
inline HWND findVisibleWindow(DWORD processId, const std::function<bool(HWND)>& matches) {
    // The callback cannot capture, so the process id, predicate and result travel in this record.
    struct Search {
        DWORD processId;
        const std::function<bool(HWND)>& matches;
        HWND found;
    } search{processId, matches, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) CALLBACK -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if ((s.processId == 0 || owner == s.processId) && IsWindowVisible(window) && s.matches(window)) {
                s.found = window;
                // Returning FALSE ends the enumeration, so the first accepted window is kept.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

inline std::wstring classNameOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

inline std::wstring titleOf(HWND window) {
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    return title;
}

}  // namespace torvane::testing
