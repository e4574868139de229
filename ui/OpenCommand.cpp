/*
 * Wires the open command into the window: an extra system-menu item, a test for Ctrl+O on key
 * messages, and the open dialog for settings files. The dialog starts in the program's folder, or
 * with an empty path when programFolder yields none.
 */
#include "OpenCommand.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "OpenedFiles.h"
#include "ProgramFolder.h"

namespace torvane::ui {
namespace {

// The three files first; anything else may be tried and is judged by what it
// holds.
constexpr std::array<platform::FileTypeFilter, 2> kSettingsFileFilters{{
    {L"属性列表文件 (*.plist)", L"*.plist"},
    {L"所有文件 (*.*)", L"*.*"},
}};

// GetKeyState sets the high bit of its SHORT result, which makes it negative, while the key is
// down.
bool isHeld(int key) { return GetKeyState(key) < 0; }

}  // namespace

void addOpenCommandToSystemMenu(HWND window) {
    HMENU const menu = GetSystemMenu(window, FALSE);
    if (menu == nullptr) {
        return;
    }
    const std::wstring text(kOpenMenuText);
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kOpenSystemCommand, text.c_str());
}

bool isOpenShortcut(const MSG& message) {
    return message.message == WM_KEYDOWN && message.wParam == 'O' && isHeld(VK_CONTROL) && !isHeld(VK_MENU) &&
           !isHeld(VK_SHIFT);
}

platform::OpenFileChoice chooseSettingsFiles(HWND owner) {
    const std::optional<std::wstring> folder = platform::programFolder();
    const std::vector<platform::FileTypeFilter> filters(kSettingsFileFilters.begin(), kSettingsFileFilters.end());
    return platform::chooseFilesToOpen(owner, kOpenTitle, filters, folder.value_or(std::wstring()));
}

}  // namespace torvane::ui
