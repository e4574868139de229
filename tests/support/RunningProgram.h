#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <memory>
#include <optional>
#include <string>

#include "MessageBoxReader.h"
#include "ProcessWindows.h"
#include "ProgramFolder.h"
#include "Waiting.h"
#include "TorvaneVersion.h"
#include "Win32Resources.h"

namespace torvane::testing {

// The title spelled out around the version project() gives.
inline constexpr wchar_t kTorvaneTitle[] = L"Torvane" TORVANE_VERSION_SHORT_WIDE L"byQuorvash";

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

// A UTF-8 text (a Unix path) as UTF-16.
inline std::wstring fromUtf8(const std::string& text) {
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(std::max(size, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// The Unix path (UTF-8) of a Windows path under Wine; empty elsewhere.
inline std::string unixPathOf(const std::wstring& path) {
    using Convert = char*(CDECL*)(LPCWSTR);
    const auto convert = reinterpret_cast<Convert>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (convert == nullptr) return {};
    char* const unix = convert(path.c_str());
    if (unix == nullptr) return {};
    std::string result(unix);
    HeapFree(GetProcessHeap(), 0, unix);
    return result;
}

// This process's environment without the entries Wine keeps for its own
// processes, with LANG and LC_ALL set as given: what a Wine loader started
// from here needs to start afresh.
inline std::wstring environmentForWineLoader(const std::wstring& locale) {
    const wchar_t* const dropped[] = {L"WINEDATADIR=", L"WINEHOMEDIR=", L"WINECONFIGDIR=", L"WINEDLLDIR",
                                      L"WINELOADER=",  L"WINEUSERNAME=", L"WINEUSERLOCALE=", L"LANG=", L"LC_ALL="};
    std::wstring block;
    wchar_t* const strings = GetEnvironmentStringsW();
    for (const wchar_t* entry = strings; *entry != L'\0'; entry += wcslen(entry) + 1) {
        const std::wstring text(entry);
        bool keep = true;
        for (const wchar_t* name : dropped) keep = keep && text.rfind(name, 0) != 0;
        if (keep) block.append(text).push_back(L'\0');
    }
    FreeEnvironmentStringsW(strings);
    for (const wchar_t* name : {L"LANG=", L"LC_ALL="}) block.append(name).append(locale).push_back(L'\0');
    block.push_back(L'\0');
    return block;
}

// Under Wine: starts a Windows program through the Wine loader itself, as a
// Linux shell does, with LANG and LC_ALL set to `locale` and the Windows
// arguments given (already quoted). Wine's CreateProcessW refuses an
// executable path of MAX_PATH characters or more, and a program started
// from here would inherit this one's locale; the loader does neither. False
// when the program could not be started that way (not under Wine, say).
inline bool startThroughWineLoader(const std::wstring& executable, const std::wstring& arguments,
                                   const std::wstring& locale) {
    const std::string unixExecutable = unixPathOf(platform::extendedLengthPath(executable));
    if (unixExecutable.empty()) return false;
    const std::wstring loader = sizeof(void*) == 8 ? L"/usr/lib/wine/wine64" : L"/usr/lib/wine/wine";
    std::wstring commandLine = loader + L" \"" + fromUtf8(unixExecutable) + L"\"" + arguments;
    std::wstring environment = environmentForWineLoader(locale);
    const std::wstring application = L"Z:" + loader;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                        environment.data(), L"C:\\", &startup, &started)) {
        return false;
    }
    const platform::UniqueHandle loaderProcess(started.hProcess), thread(started.hThread);
    return true;
}

// One started program and its main window: the visible top-level window
// with the given title, or its first visible one when the title is empty.
// Started from C:\ unless told otherwise, so the program must find its own
// folder itself; `arguments` (already quoted) follow the program's name.
class RunningProgram {
public:
    explicit RunningProgram(const std::wstring& executable, std::wstring title = kTorvaneTitle,
                            DWORD timeoutMs = 15000, const std::wstring& arguments = L"",
                            const std::wstring& currentFolder = L"C:\\")
        : title_(std::move(title)) {
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION started{};
        std::wstring commandLine = L"\"" + executable + L"\"" + arguments;
        if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            currentFolder.c_str(), &startup, &started)) {
            return;
        }
        process_.reset(started.hProcess);
        const platform::UniqueHandle thread(started.hThread);
        processId_ = started.dwProcessId;
        waitForWindow(timeoutMs);
    }

    // Under Wine: started through the Wine loader (startThroughWineLoader),
    // with the locale given (such as en_US.UTF-8 for code page 1252). The
    // window is then found by its title among all processes.
    static std::unique_ptr<RunningProgram> throughWineLoader(const std::wstring& executable,
                                                             const std::wstring& locale) {
        auto program = std::make_unique<RunningProgram>(NotStarted{}, kTorvaneTitle);
        if (!startThroughWineLoader(executable, L"", locale)) return program;
        program->waitForWindow(30000);
        if (program->window_ != nullptr) {
            GetWindowThreadProcessId(program->window_, &program->processId_);
            program->process_.reset(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE | PROCESS_VM_READ,
                                                FALSE, program->processId_));
        }
        return program;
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

    // A program not started (yet) whose window has this title.
    struct NotStarted {};
    RunningProgram(NotStarted, std::wstring title) : title_(std::move(title)) {}

private:
    // Polled rather than pumped: start-up times are measured with this.
    void waitForWindow(DWORD timeoutMs) {
        const ULONGLONG deadline = GetTickCount64() + timeoutMs;
        while ((window_ = findMainWindow()) == nullptr && GetTickCount64() < deadline &&
               !(process_.valid() && hasExited())) {
            Sleep(1);
        }
    }

    HWND findMainWindow() const {
        return findVisibleWindow(processId_, [this](HWND window) { return title_.empty() || titleOf(window) == title_; });
    }

    std::wstring title_;
    platform::UniqueHandle process_;
    DWORD processId_ = 0;
    HWND window_ = nullptr;
};

}  // namespace torvane::testing
