#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "OutputWriter.h"
#include "Text.h"

namespace torvane::platform {

// The writer's operations on the real file system and message box: files go
// into the program's folder.
class Win32OutputPlatform final : public OutputPlatform {
public:
    // No folder: every file fails at once, nothing is written anywhere.
    explicit Win32OutputPlatform(std::optional<std::wstring> programFolder);

    // Opens the file exclusively for replacing (share mode 0), writes all
    // bytes in one call when there are any, and closes it, also after a
    // failed write. A missing folder is not created.
    bool replaceFile(std::string_view fileName, std::string_view bytes) override;
    // Task-modal information box without an owner.
    void showMessage(std::string_view title, std::string_view message) override;

private:
    std::optional<std::wstring> programFolder_;
};

}  // namespace torvane::platform
