#pragma once

#include <windows.h>
#include <objbase.h>

namespace torvane::platform {

// Every Windows function the program finds at run time instead of importing
// it, in one place:
// - those that older Windows lack (the DPI functions of 8.1 and 10), so that
//   the program still starts on Windows 7;
// - those of libraries it needs only now and then (COM and the shell for the
//   credit link, the shell for files dropped or named on the command line,
//   the common dialogs for the open dialog, the accessibility libraries for
//   a screen reader, the visual styles for the group captions), so that a
//   start pays for none of them.
// A library is loaded on first use, from the system folder only, never from
// the program's own, and stays loaded for the rest of the process.
// find() gives null where the function cannot be had.

// Finds `name` in the system library `library` (loading it if need be).
FARPROC findSystemFunction(const wchar_t* library, const char* name);

template <typename Function>
struct SystemFunction {
    const wchar_t* library;
    const char* name;

    Function find() const {
        return reinterpret_cast<Function>(reinterpret_cast<void*>(findSystemFunction(library, name)));
    }
};

// user32, Windows 10 1607 and later.
inline constexpr SystemFunction<UINT(WINAPI*)(HWND)> kGetDpiForWindow{L"user32.dll", "GetDpiForWindow"};
inline constexpr SystemFunction<BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT)> kAdjustWindowRectExForDpi{
    L"user32.dll", "AdjustWindowRectExForDpi"};
inline constexpr SystemFunction<int(WINAPI*)(int, UINT)> kGetSystemMetricsForDpi{L"user32.dll",
                                                                                 "GetSystemMetricsForDpi"};
inline constexpr SystemFunction<BOOL(WINAPI*)(HWND)> kEnableNonClientDpiScaling{L"user32.dll",
                                                                                "EnableNonClientDpiScaling"};

// shcore, Windows 8.1 and later: the DPI of a monitor (type 0, the effective DPI).
inline constexpr SystemFunction<HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*)> kGetDpiForMonitor{
    L"shcore.dll", "GetDpiForMonitor"};

// ole32.
inline constexpr SystemFunction<HRESULT(WINAPI*)(LPVOID, DWORD)> kCoInitializeEx{L"ole32.dll", "CoInitializeEx"};
inline constexpr SystemFunction<void(WINAPI*)()> kCoUninitialize{L"ole32.dll", "CoUninitialize"};

// shell32. A drop's handle is an opaque HANDLE (HDROP), so that no shell
// header is needed here.
inline constexpr SystemFunction<HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT)> kShellExecuteW{
    L"shell32.dll", "ShellExecuteW"};
inline constexpr SystemFunction<LPWSTR*(WINAPI*)(LPCWSTR, int*)> kCommandLineToArgvW{L"shell32.dll",
                                                                                   "CommandLineToArgvW"};
inline constexpr SystemFunction<UINT(WINAPI*)(HANDLE, UINT, LPWSTR, UINT)> kDragQueryFileW{L"shell32.dll",
                                                                                         "DragQueryFileW"};
inline constexpr SystemFunction<void(WINAPI*)(HANDLE)> kDragFinish{L"shell32.dll", "DragFinish"};

// comdlg32: the standard open dialog. Its description is passed as void*
// (an OPENFILENAMEW), so that no dialog header is needed here.
inline constexpr SystemFunction<BOOL(WINAPI*)(void*)> kGetOpenFileNameW{L"comdlg32.dll", "GetOpenFileNameW"};
inline constexpr SystemFunction<DWORD(WINAPI*)()> kCommDlgExtendedError{L"comdlg32.dll", "CommDlgExtendedError"};

// oleacc and oleaut32: the objects handed to screen readers. Interfaces are
// passed as void*, so that no accessibility header is needed here.
inline constexpr SystemFunction<HRESULT(WINAPI*)(HWND, LONG, REFIID, void**)> kCreateStdAccessibleObject{
    L"oleacc.dll", "CreateStdAccessibleObject"};
inline constexpr SystemFunction<LRESULT(WINAPI*)(REFIID, WPARAM, IUnknown*)> kLresultFromObject{
    L"oleacc.dll", "LresultFromObject"};
inline constexpr SystemFunction<BSTR(WINAPI*)(const OLECHAR*, UINT)> kSysAllocStringLen{L"oleaut32.dll",
                                                                                        "SysAllocStringLen"};

// uxtheme: what the active visual style makes of a class's parts. A theme
// handle is an opaque HANDLE.
inline constexpr SystemFunction<HANDLE(WINAPI*)(HWND, LPCWSTR)> kOpenThemeData{L"uxtheme.dll", "OpenThemeData"};
inline constexpr SystemFunction<HRESULT(WINAPI*)(HANDLE, int, int, int, COLORREF*)> kGetThemeColor{
    L"uxtheme.dll", "GetThemeColor"};
inline constexpr SystemFunction<COLORREF(WINAPI*)(HANDLE, int)> kGetThemeSysColor{L"uxtheme.dll",
                                                                                  "GetThemeSysColor"};
inline constexpr SystemFunction<HRESULT(WINAPI*)(HANDLE)> kCloseThemeData{L"uxtheme.dll", "CloseThemeData"};

}  // namespace torvane::platform
