#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

namespace torvane::platform {

// Why a file could not be read.
enum class FileReadFailure {
    NotFound,      // no such file, or its folder or drive is missing
    Folder,        // the path names a folder
    AccessDenied,  // no permission to read it
    InUse,         // another program holds it without sharing
    NotAFile,      // a device or pipe, not a file on a disk
    Other,         // any other error; `errorCode` says which
};

struct FileReadResult {
    std::string bytes;
    std::optional<FileReadFailure> failure;
    DWORD errorCode = 0;  // the system's error code, with a failure
};

// Reads a file from its start, at most `limit` bytes: a caller that must know
// whether a file is longer than N asks for N + 1. The path is a full path of
// any length in UTF-16; the file stays open to others while it is read.
FileReadResult readFileStart(const std::wstring& fullPath, std::size_t limit);

// A path as a full one against the current directory (GetFullPathName); the
// path itself when it cannot be made full.
std::wstring fullPathOf(const std::wstring& path);

}  // namespace torvane::platform
