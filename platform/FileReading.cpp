/*
 * Reads the start of a file and makes paths full. readFileStart checks the attributes, opens the
 * file with full sharing, refuses any handle that is not a disk file, then reads in chunks up to
 * the limit. Each failure goes out through failed, with a FileReadFailure from failureOf and the
 * raw system error code.
 */
#include "FileReading.h"

#include <algorithm>

#include "ProgramFolder.h"
#include "Win32Resources.h"

namespace torvane::platform {
namespace {

// bytes stays empty on failure, so bytes already read are discarded.
FileReadResult failed(FileReadFailure failure, DWORD errorCode) {
    FileReadResult result;
    result.failure = failure;
    result.errorCode = errorCode;
    return result;
}

// An unready drive, an unknown share and a malformed name all count as not found; unlisted codes
// become Other.
FileReadFailure failureOf(DWORD errorCode) {
    switch (errorCode) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_NOT_READY:
        return FileReadFailure::NotFound;
    case ERROR_ACCESS_DENIED:
        return FileReadFailure::AccessDenied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileReadFailure::InUse;
    default:
        return FileReadFailure::Other;
    }
}

}  // namespace

FileReadResult readFileStart(const std::wstring& fullPath, std::size_t limit) {
    const std::wstring path = extendedLengthPath(fullPath);
    // Asked first: opening a folder fails as access denied, which would
    // blame the user's permissions instead.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return failed(failureOf(error), error);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        // No system call failed, so the error code is 0, as it is for NotAFile.
        return failed(FileReadFailure::Folder, 0);
    }
    // Sharing read, write and delete lets other programs go on writing, renaming or deleting the
    // file while it is open here.
    const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        return failed(failureOf(error), error);
    }
    // A pipe or a device could keep a read waiting for ever.
    if (GetFileType(file.get()) != FILE_TYPE_DISK) {
        return failed(FileReadFailure::NotAFile, 0);
    }
    FileReadResult result;
    // Each request is capped at 16 KiB, so `wanted` always fits in a DWORD whatever the limit. A
    // limit of 40000 asks for 16384, 16384, then 7232.
    constexpr std::size_t kChunk = 16 * 1024;
    while (result.bytes.size() < limit) {
        const std::size_t before = result.bytes.size();
        const DWORD wanted = static_cast<DWORD>(std::min(kChunk, limit - before));
        // The buffer grows before the read, then shrinks back to what actually arrived.
        result.bytes.resize(before + wanted);
        DWORD got = 0;
        if (!ReadFile(file.get(), &result.bytes[before], wanted, &got, nullptr)) {
            const DWORD error = GetLastError();
            return failed(failureOf(error), error);
        }
        result.bytes.resize(before + got);
        // A short read that is not empty loops again; only a read of zero bytes ends the loop
        // before the limit.
        if (got == 0) {
            break;  // the end of the file
        }
    }
    return result;
}

std::wstring fullPathOf(const std::wstring& path) {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(buffer.size()), buffer.data(), nullptr);
        // On failure the input is returned unchanged.
        if (length == 0) {
            return path;
        }
        // A length below the buffer size is success, not counting the final zero. Otherwise the
        // buffer is enlarged and the call is retried.
        if (length < buffer.size()) {
            buffer.resize(length);
            return buffer;
        }
        // Too small: `length` is the size needed, the final zero included.
        buffer.assign(length, L'\0');
    }
}

}  // namespace torvane::platform
