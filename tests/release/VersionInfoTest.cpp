// The version information of the built Torvane.exe, read back the way
// Explorer's Properties page reads it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuiltProgram.h"
#include "TorvaneVersion.h"

namespace torvane::testing {
namespace {

class VersionInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::wstring path = releasedProgramPath();
        ASSERT_FALSE(path.empty()) << "TORVANE_EXE is not set";
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
        ASSERT_NE(size, 0u) << "no version information, error " << GetLastError();
        data_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, data_.data())) << GetLastError();
    }

    // The value at a VerQueryValueW path and its length, or null.
    const void* value(const std::wstring& subBlock, UINT* length) {
        void* found = nullptr;
        *length = 0;
        if (!VerQueryValueW(data_.data(), subBlock.c_str(), &found, length)) return nullptr;
        return found;
    }

    std::vector<unsigned char> data_;
};

TEST_F(VersionInfoTest, FixedFileInfoIsTheProjectsVersionOfAnApplication) {
    UINT length = 0;
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value(L"\\", &length));
    ASSERT_NE(fixed, nullptr);
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // major, minor, patch, tweak: the high word of each pair first.
    const DWORD high = (TORVANE_VERSION_MAJOR << 16) | TORVANE_VERSION_MINOR;
    const DWORD low = (TORVANE_VERSION_PATCH << 16) | TORVANE_VERSION_TWEAK;
    EXPECT_EQ(fixed->dwFileVersionMS, high);
    EXPECT_EQ(fixed->dwFileVersionLS, low);
    EXPECT_EQ(fixed->dwProductVersionMS, high);
    EXPECT_EQ(fixed->dwProductVersionLS, low);
    EXPECT_EQ(fixed->dwFileFlagsMask, 0x3Fu);  // VS_FFI_FILEFLAGSMASK
    EXPECT_EQ(fixed->dwFileFlags, 0u);         // no debug, pre-release or patched flag
    EXPECT_EQ(fixed->dwFileOS, 0x00040004u);   // VOS_NT_WINDOWS32
    EXPECT_EQ(fixed->dwFileType, 1u);          // VFT_APP
    EXPECT_EQ(fixed->dwFileSubtype, 0u);
    // No build date: two builds of one commit are the same bytes.
    EXPECT_EQ(fixed->dwFileDateMS, 0u);
    EXPECT_EQ(fixed->dwFileDateLS, 0u);
}

TEST_F(VersionInfoTest, OneTranslationChineseSimplifiedInUnicode) {
    UINT length = 0;
    const auto* pairs = static_cast<const WORD*>(value(L"\\VarFileInfo\\Translation", &length));
    ASSERT_NE(pairs, nullptr);
    ASSERT_EQ(length, 2 * sizeof(WORD)) << "one language and code page pair";
    EXPECT_EQ(pairs[0], 0x0804);  // Chinese (Simplified, PRC)
    EXPECT_EQ(pairs[1], 1200);    // UTF-16
}

TEST_F(VersionInfoTest, EveryStringOfTheChineseBlock) {
    struct Expected {
        const wchar_t* name;
        const wchar_t* text;
    };
    const Expected expected[] = {
        {L"CompanyName", L"Quorvash"},
        // "Torvane 开关面板配置文件生成工具", by code point: the resource
        // compiler must have read the UTF-8 of the resource script as such.
        {L"FileDescription",
         L"Torvane \u5F00\u5173\u9762\u677F\u914D\u7F6E\u6587\u4EF6\u751F\u6210\u5DE5\u5177"},
        {L"FileVersion", L"" TORVANE_VERSION_TEXT},
        {L"InternalName", L"Torvane"},
        {L"LegalCopyright", L"Copyright (C) 2013 Quorvash"},
        {L"OriginalFilename", L"Torvane.exe"},
        {L"ProductName", L"Torvane"},
        {L"ProductVersion", L"" TORVANE_VERSION_TEXT},
    };
    for (const Expected& entry : expected) {
        UINT length = 0;
        const auto* text =
            static_cast<const wchar_t*>(value(std::wstring(L"\\StringFileInfo\\080404B0\\") + entry.name, &length));
        ASSERT_NE(text, nullptr) << "no " << ::testing::PrintToString(std::wstring(entry.name));
        EXPECT_EQ(std::wstring(text), entry.text) << ::testing::PrintToString(std::wstring(entry.name));
    }
}

}  // namespace
}  // namespace torvane::testing
