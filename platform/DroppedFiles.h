#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace torvane::platform {

// The full paths of the files and folders dropped on a window (the HDROP of
// WM_DROPFILES), in the drop's order. The drop's memory is released here
// (DragFinish), so the handle must not be used afterwards.
std::vector<std::wstring> takeDroppedFiles(HANDLE drop);

}  // namespace torvane::platform
