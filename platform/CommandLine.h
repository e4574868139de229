#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvane::platform {

// The arguments that follow the program's name on a command line, split as
// CommandLineToArgvW splits them (quotes, backslashes before quotes). A
// command line of the program's name alone gives none without loading the
// shell library that splits the others.
std::vector<std::wstring> argumentsOf(const std::wstring& commandLine);

// Whether anything but blanks follows the program's name, which runs to the
// closing quote when it starts with one and to the first blank otherwise.
// Errs towards yes: what follows is then split by the shell library.
bool hasArguments(std::wstring_view commandLine);

// The files this process was started with (what Explorer passes for files
// dropped on the program's icon), as full paths against the current
// directory at the time of the call; empty arguments are left out.
std::vector<std::wstring> commandLineFiles();

}  // namespace torvane::platform
