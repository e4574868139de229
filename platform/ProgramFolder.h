#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torvane::platform {

// Finds the folder of the running executable and makes it the current
// directory. None when the module path could not be read. The path stays
// UTF-16 from the system to CreateFileW: no code page can lose a character
// of it, and no length limit cuts it.
std::optional<std::wstring> establishProgramFolder();

// The folder of the running executable, the current directory left as it is.
std::optional<std::wstring> programFolder();

// Everything before the last backslash of a module path; empty when it has
// none.
std::wstring folderOfModulePath(std::wstring_view modulePath);

// A full path in the form that reaches past MAX_PATH: paths of 260
// characters or more get the \\?\ (or \\?\UNC\) prefix, shorter ones stay
// exactly as they are.
std::wstring extendedLengthPath(std::wstring path);

}  // namespace torvane::platform
