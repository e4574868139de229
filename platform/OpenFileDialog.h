#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace torvane::platform {

// One line of the dialog's file type list: what it shows and the patterns
// it lets through ("*.plist", several separated by ";").
struct FileTypeFilter {
    std::wstring_view name;
    std::wstring_view patterns;
};

struct OpenFileChoice {
    std::vector<std::wstring> files;  // full paths; none when cancelled
    bool tooMany = false;             // more chosen than the dialog could hand over
};

// The system's standard open dialog, owned by `owner`, for one or several
// existing files, with the first filter chosen, starting in `folder` (the
// system may prefer the folder the user last opened from).
OpenFileChoice chooseFilesToOpen(HWND owner, std::wstring_view title, const std::vector<FileTypeFilter>& filters,
                                 const std::wstring& folder);

// The dialog's answer split into full paths: a full path alone, or a folder
// followed by names, each ended by a zero, the whole ended by a second zero.
std::vector<std::wstring> filesOfSelection(std::wstring_view selection);

}  // namespace torvane::platform
