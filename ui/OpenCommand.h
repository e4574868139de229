#pragma once

#include <windows.h>

#include <string_view>

#include "OpenFileDialog.h"

namespace torvane::ui {

// The window's command for opening existing settings files: an item of its
// system menu and Ctrl+O, both leading to the standard open dialog.

// The item's command (WM_SYSCOMMAND): below the system's own, which start at
// 0xF000, with the four low bits clear, as the system uses them itself.
inline constexpr UINT kOpenSystemCommand = 0x0110;

inline constexpr std::wstring_view kOpenMenuText = L"打开现有配置(&O)…\tCtrl+O";

// Adds the item, after a separator, to the end of the window's system menu.
void addOpenCommandToSystemMenu(HWND window);

// Whether a key message is Ctrl+O (neither Alt nor Shift held).
bool isOpenShortcut(const MSG& message);

// The open dialog for the settings files, starting in the program's folder.
platform::OpenFileChoice chooseSettingsFiles(HWND owner);

// What the window says when the dialog could not hand over all the chosen
// files.
inline constexpr std::wstring_view kTooManyFilesText = L"一次选择的文件太多。请分几次打开。";

}  // namespace torvane::ui
