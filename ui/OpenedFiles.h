#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GeneratorSettings.h"

namespace torvane::ui {

// Opening existing settings files in the window: each file read and judged
// by the core, the changes of the accepted ones applied in order, and what
// the user must be told gathered into one box.

// What became of one file.
struct OpenedFile {
    std::wstring name;  // without its folder
    bool taken = false;
    std::wstring refusal;             // why it was not taken
    std::vector<std::wstring> notes;  // what to know about a taken one
};

// Reads the files in the order given and applies to `settings` what each
// accepted one decides; a file that cannot be read or is refused changes
// nothing.
std::vector<OpenedFile> openSettingsFiles(const std::vector<std::wstring>& paths, GeneratorSettings& settings);

// Whether any file was taken, i.e. whether the window may have to change.
bool anyTaken(const std::vector<OpenedFile>& files);

// The message box after an open: every refusal and every note, each line
// led by its file's name. None when every file was taken without a note.
struct OpenReport {
    std::wstring title;
    std::wstring text;
    bool warning = false;  // a file was refused: the warning icon
};
std::optional<OpenReport> reportOf(const std::vector<OpenedFile>& files);

// What is left of a path after its last backslash or slash.
std::wstring fileNameOf(std::wstring_view path);

// The title of the dialog and of the box after an open.
inline constexpr std::wstring_view kOpenTitle = L"打开现有配置";

}  // namespace torvane::ui
