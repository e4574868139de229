#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "ProgramFolder.h"

namespace torvane::platform {
namespace {

TEST(ProgramFolder, IsTheExecutablesFolderAndBecomesTheCurrentDirectory) {
    wchar_t module[4096] = {};
    // A null module gives this test executable's own path; the length does not count the
    // terminating zero.
    const DWORD length = GetModuleFileNameW(nullptr, module, 4096);
    ASSERT_GT(length, 0u);
    const std::wstring modulePath(module, length);
    const std::wstring expected = modulePath.substr(0, modulePath.rfind(L'\\'));

    SetCurrentDirectoryW(L"C:\\");
    const std::optional<std::wstring> folder = establishProgramFolder();

    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(*folder, expected);
    // No trailing backslash, so joining a name always adds exactly one.
    EXPECT_NE(folder->back(), L'\\');
    wchar_t current[4096] = {};
    GetCurrentDirectoryW(4096, current);
    EXPECT_EQ(std::wstring(current), expected);
}

TEST(ProgramFolder, CutsAtTheLastBackslash) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"C:\\A\\B\\x.exe", L"C:\\A\\B"},
        {L"C:\\x.exe", L"C:"},  // the root of a drive: the file names add the one backslash
        {L"x.exe", L""},
        {L"\\\\server\\share\\x.exe", L"\\\\server\\share"},
        {L"C:\\工具\\表\\x.exe", L"C:\\工具\\表"},  // 表 ends in 0x5C in GBK; nothing of that here
        {L"C:\\토르베인\\x.exe", L"C:\\토르베인"},
        {L"", L""},
    };
    for (const auto& [path, folder] : cases) {
        EXPECT_EQ(folderOfModulePath(path), folder) << ::testing::PrintToString(std::wstring(path));
    }
}

TEST(ProgramFolder, LongPathsGetTheExtendedLengthPrefix) {
    const std::wstring longTail = L"\\" + std::wstring(300, L'a') + L"\\PanelOrder.plist";
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"C:\\Tools\\PanelOrder.plist", L"C:\\Tools\\PanelOrder.plist"},  // short: unchanged
        {L"C:" + longTail, L"\\\\?\\C:" + longTail},
        {L"\\\\server\\share" + longTail, L"\\\\?\\UNC\\server\\share" + longTail},
        {L"\\\\?\\C:" + longTail, L"\\\\?\\C:" + longTail},  // prefixed already
    };
    for (const auto& [path, extended] : cases) {
        EXPECT_EQ(extendedLengthPath(path), extended) << path.size() << " characters";
    }
    // 3 + (260 − 4) = 259 characters, one below MAX_PATH, stays unprefixed; adding "c" makes 260,
    // which gets the prefix.
    const std::wstring justShort = L"C:\\" + std::wstring(MAX_PATH - 4, L'b');
    ASSERT_EQ(justShort.size(), static_cast<std::size_t>(MAX_PATH - 1));
    EXPECT_EQ(extendedLengthPath(justShort), justShort);
    EXPECT_EQ(extendedLengthPath(justShort + L"c"), L"\\\\?\\" + justShort + L"c");
}

}  // namespace
}  // namespace torvane::platform
