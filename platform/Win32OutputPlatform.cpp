#include "Win32OutputPlatform.h"

#include <windows.h>

#include <utility>

#include "TextEncoding.h"
#include "ProgramFolder.h"
#include "Win32Resources.h"

namespace torvane::platform {

Win32OutputPlatform::Win32OutputPlatform(std::optional<std::wstring> programFolder)
    : programFolder_(std::move(programFolder)) {}

bool Win32OutputPlatform::replaceFile(std::string_view fileName, std::string_view bytes) {
    if (!programFolder_ || bytes.size() > MAXDWORD) {
        return false;
    }
    // The names are ASCII.
    const std::wstring path =
        extendedLengthPath(*programFolder_ + L"\\" + std::wstring(fileName.begin(), fileName.end()));
    SECURITY_ATTRIBUTES security{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    UniqueHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, &security, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        return false;
    }
    bool written = true;
    if (!bytes.empty()) {
        const DWORD wanted = static_cast<DWORD>(bytes.size());
        DWORD accepted = 0;
        written = WriteFile(file.get(), bytes.data(), wanted, &accepted, nullptr) != FALSE &&
                  accepted == wanted;
    }
    // Closed either way; a failed close only matters after a good write.
    const bool closed = file.close();
    return written && closed;
}

void Win32OutputPlatform::showMessage(std::string_view title, std::string_view message) {
    // A Unicode box, so the texts read right whatever the system language.
    MessageBoxW(nullptr, utf8ToWide(message).c_str(), utf8ToWide(title).c_str(),
                MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
}

}  // namespace torvane::platform
