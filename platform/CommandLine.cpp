/*
 * Splits a command line into its arguments and turns this process's arguments into full paths.
 * hasArguments scans past the program name by itself, so argumentsOf only looks up
 * CommandLineToArgvW through kCommandLineToArgvW when something follows it. ArgumentArray owns the
 * array that the split returns.
 */
#include "CommandLine.h"

#include <windows.h>

#include "FileReading.h"
#include "SystemFunctions.h"

namespace torvane::platform {
namespace {

// Only space and tab end the unquoted program name or separate it from what follows.
bool isBlank(wchar_t unit) { return unit == L' ' || unit == L'\t'; }

// The array CommandLineToArgvW allocates, freed with LocalFree.
class ArgumentArray {
public:
    explicit ArgumentArray(const std::wstring& commandLine) {
        if (const auto split = kCommandLineToArgvW.find()) {
            arguments_ = split(commandLine.c_str(), &count_);
        }
    }
    ArgumentArray(const ArgumentArray&) = delete;
    ArgumentArray& operator=(const ArgumentArray&) = delete;
    ~ArgumentArray() {
        if (arguments_ != nullptr) {
            LocalFree(arguments_);
        }
    }

    // This is 0 when the function was not found or the split failed, so a loop over the array does
    // nothing.
    int count() const { return arguments_ != nullptr ? count_ : 0; }
    const wchar_t* operator[](int index) const { return arguments_[index]; }

private:
    wchar_t** arguments_ = nullptr;
    int count_ = 0;
};

}  // namespace

bool hasArguments(std::wstring_view commandLine) {
    std::size_t at = 0;
    if (!commandLine.empty() && commandLine.front() == L'"') {
        // An unclosed quote runs the name to the end, which gives no arguments. For `"a b.exe" f`,
        // the closing quote is at 8, the scan resumes at 9, skips the blank and finds f.
        const std::size_t closing = commandLine.find(L'"', 1);
        at = closing == std::wstring_view::npos ? commandLine.size() : closing + 1;
    } else {
        while (at < commandLine.size() && !isBlank(commandLine[at])) ++at;
    }
    while (at < commandLine.size() && isBlank(commandLine[at])) ++at;
    return at < commandLine.size();
}

std::vector<std::wstring> argumentsOf(const std::wstring& commandLine) {
    std::vector<std::wstring> arguments;
    if (!hasArguments(commandLine)) {
        return arguments;
    }
    const ArgumentArray split(commandLine);
    // Index 0 is the split's own program name and is skipped.
    for (int i = 1; i < split.count(); ++i) {
        arguments.emplace_back(split[i]);
    }
    return arguments;
}

std::vector<std::wstring> commandLineFiles() {
    std::vector<std::wstring> files;
    for (const std::wstring& argument : argumentsOf(GetCommandLineW())) {
        // An empty argument (from "") is left out; the others are made full against the current
        // directory as it is now.
        if (!argument.empty()) {
            files.push_back(fullPathOf(argument));
        }
    }
    return files;
}

}  // namespace torvane::platform
