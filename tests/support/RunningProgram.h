#pragma once

#include <windows.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "MessageBoxReader.h"
#include "ProcessWindows.h"
#include "Waiting.h"
#include "Win32Resources.h"

namespace torvane::testing {

inline constexpr wchar_t kTorvaneTitle[] = L"Torvane1.6byQuorvash";

// The built Torvane.exe, named by the test's environment (a Unix path under
// Wine's Z: drive, or a Windows path).
inline std::wstring builtProgramPath() {
    const char* const named = std::getenv("TORVANE_EXE");
    std::string path = named != nullptr ? named : "";
    for (char& c : path) {
        if (c == '/') c = '\\';
    }
    if (!path.empty() && path.front() == '\\') path = "Z:" + path;
    return std::wstring(path.begin(), path.end());
}

// One started program and its main window: the visible top-level window
// with the given title, or its first visible one when the title is empty.
// Started from C:\, so the program must find its own folder itself.
class RunningProgram {
public:
    explicit RunningProgram(const std::wstring& executable, std::wstring title = kTorvaneTitle,
                            DWORD timeoutMs = 15000)
        : title_(std::move(title)) {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION started{};
        std::wstring commandLine = L"\"" + executable + L"\"";
        if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            L"C:\\", &startup, &started)) {
            return;
        }
        process_.reset(started.hProcess);
        const platform::UniqueHandle thread(started.hThread);
        processId_ = started.dwProcessId;
        // Polled rather than pumped: start-up times are measured with this.
        const ULONGLONG deadline = GetTickCount64() + timeoutMs;
        while ((window_ = findMainWindow()) == nullptr && GetTickCount64() < deadline && !hasExited()) {
            Sleep(1);
        }
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    ~RunningProgram() {
        if (process_.valid() && !hasExited()) {
            TerminateProcess(process_.get(), 1);
            WaitForSingleObject(process_.get(), 5000);
        }
    }

    HWND window() const { return window_; }
    DWORD processId() const { return processId_; }
    HANDLE process() const { return process_.get(); }
    HWND control(int id) const { return GetDlgItem(window_, id); }

    bool hasExited() const { return WaitForSingleObject(process_.get(), 0) == WAIT_OBJECT_0; }
    std::optional<DWORD> exitCode(DWORD timeoutMs = 10000) const {
        if (WaitForSingleObject(process_.get(), timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
        DWORD code = 0;
        GetExitCodeProcess(process_.get(), &code);
        return code;
    }

    // Asks the window to close, as its close button does, and waits for the
    // process to end.
    std::optional<DWORD> close() const {
        if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
        return exitCode();
    }

    // Waits for the outcome box, reads it and presses its OK button.
    std::optional<ShownMessage> takeMessage() const {
        std::optional<ShownMessage> shown;
        if (!waitUntil([&] { return (shown = findMessageBox(processId_)).has_value(); }, 15000)) {
            return std::nullopt;
        }
        PostMessageW(shown->box, WM_COMMAND, IDOK, 0);
        waitUntil([&] { return !IsWindow(shown->box); });
        return shown;
    }

private:
    HWND findMainWindow() const {
        return findVisibleWindow(processId_, [this](HWND window) { return title_.empty() || titleOf(window) == title_; });
    }

    std::wstring title_;
    platform::UniqueHandle process_;
    DWORD processId_ = 0;
    HWND window_ = nullptr;
};

}  // namespace torvane::testing
