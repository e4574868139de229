/*
 * Tests Win32OutputPlatform, built on an optional folder. replaceFile writes a text as the whole
 * of a named file in that folder and returns whether it succeeded; showMessage shows a title and
 * text in a message box. Each test gets a new temporary folder. The cases cover truncating,
 * creating, refusing read-only or held files, a missing or unknown folder, deep paths, a device
 * that refuses writes, and the message box.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "OutcomeMessages.h"
#include "MessageBoxReader.h"
#include "OutputWriter.h"
#include "TempFolder.h"
#include "Waiting.h"
#include "ProgramFolder.h"
#include "Win32OutputPlatform.h"
#include "Win32Resources.h"

namespace torvane::platform {
namespace {

using testing::fileExists;
using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

class Win32OutputPlatformTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Declared after folder, so folder.path() is ready when the platform is built; reversing the
    // two fields would build it from a folder not yet made.
    Win32OutputPlatform platform{folder.path()};
};

TEST_F(Win32OutputPlatformTest, ReplacesALongerFileWhole) {
    const std::wstring path = folder.file(L"PanelOrder.plist");
    // The old content is far longer than the new one, so a write that did not truncate would leave
    // the old tail behind.
    ASSERT_TRUE(writeFile(path, std::string(5000, 'x')));

    EXPECT_TRUE(platform.replaceFile("PanelOrder.plist", "new text\n"));
    EXPECT_EQ(readFile(path), "new text\n");
}

TEST_F(Win32OutputPlatformTest, CreatesAMissingFile) {
    EXPECT_TRUE(platform.replaceFile("IntelligenceSetting.plist", "abc"));
    EXPECT_EQ(readFile(folder.file(L"IntelligenceSetting.plist")), "abc");
}

TEST_F(Win32OutputPlatformTest, EmptyTextGivesAnEmptyFile) {
    const std::wstring path = folder.file(L"empty.plist");
    ASSERT_TRUE(writeFile(path, "old"));

    EXPECT_TRUE(platform.replaceFile("empty.plist", ""));
    EXPECT_TRUE(fileExists(path));
    EXPECT_EQ(readFile(path), "");
}

TEST_F(Win32OutputPlatformTest, ReadOnlyFileIsRefusedAndKept) {
    const std::wstring path = folder.file(L"PanelOrder.plist");
    ASSERT_TRUE(writeFile(path, "old content"));
    // The read-only attribute must make replaceFile return false and leave the old bytes
    // unchanged.
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));

    EXPECT_FALSE(platform.replaceFile("PanelOrder.plist", "new"));
    EXPECT_EQ(readFile(path), "old content");
}

TEST_F(Win32OutputPlatformTest, FileHeldOpenWithoutSharingIsRefusedAndKept) {
    const std::wstring path = folder.file(L"PanelSetting.plist");
    ASSERT_TRUE(writeFile(path, "held"));
    {
        // Share mode 0 blocks the platform's open. The handle closes at the end of the block,
        // before the read-back, which it would block as well.
        const UniqueHandle held(CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        ASSERT_TRUE(held.valid());
        EXPECT_FALSE(platform.replaceFile("PanelSetting.plist", "new"));
    }
    EXPECT_EQ(readFile(path), "held");
}

TEST_F(Win32OutputPlatformTest, MissingFolderIsNotCreated) {
    // A platform on a folder that does not exist must fail and must not create the folder.
    Win32OutputPlatform inMissing(folder.path() + L"\\missing");
    EXPECT_FALSE(inMissing.replaceFile("PanelOrder.plist", "text"));
    EXPECT_FALSE(fileExists(folder.file(L"missing")));
}

TEST_F(Win32OutputPlatformTest, UnknownFolderWritesNothingAnywhere) {
    // The current directory is the temporary folder, so a nullopt platform falling back to
    // relative names would leave a file there.
    SetCurrentDirectoryW(folder.path().c_str());
    Win32OutputPlatform unknown(std::nullopt);
    EXPECT_FALSE(unknown.replaceFile("PanelOrder.plist", "text"));
    EXPECT_FALSE(fileExists(folder.file(L"PanelOrder.plist"))) << "not in the current directory either";
}

// Folders named in any script, and paths far beyond MAX_PATH.
TEST_F(Win32OutputPlatformTest, WritesIntoFoldersOfAnyNameAndLength) {
    const std::wstring names[] = {L"토르베인 한글", L"工具 表", L"Ελληνικά ÿ", std::wstring(120, L'd'), std::wstring(120, L'e')};
    std::wstring nested = folder.path();
    for (const std::wstring& name : names) {
        nested += L"\\" + name;
        // The size is printed on failure, since the later levels go past MAX_PATH.
        ASSERT_TRUE(CreateDirectoryW(extendedLengthPath(nested).c_str(), nullptr)) << nested.size();
        Win32OutputPlatform inside(nested);
        EXPECT_TRUE(inside.replaceFile("PanelSetting.plist", "abc")) << nested.size() << " characters";
        // Read back through the extended-length form, because the deeper files lie beyond
        // MAX_PATH.
        EXPECT_EQ(readFile(extendedLengthPath(nested + L"\\PanelSetting.plist")), "abc");
    }
    EXPECT_GT(nested.size(), 300u);
}

// A device that takes the open but refuses every byte: the write fails, the
// file is still closed, and the failure is reported.
TEST(Win32OutputPlatform, FailedWriteIsReported) {
    {
        const UniqueHandle probe(CreateFileW(L"Z:\\dev\\full", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
        // The test is skipped where no device answers at Z:\dev\full; the probe handle closes
        // before the platform opens it.
        if (!probe) GTEST_SKIP() << "no full device to write to: error " << GetLastError();
    }
    Win32OutputPlatform devices(std::wstring(L"Z:\\dev"));
    EXPECT_FALSE(devices.replaceFile("full", "bytes that cannot land"));
    // Empty text needs no write, so true here shows that opening and closing the device succeed
    // and only the write fails.
    EXPECT_TRUE(devices.replaceFile("full", "")) << "opened and closed without a write";
}

// The box is task-modal and blocks its caller, so it is shown on a thread of
// its own while this one reads and dismisses it.
TEST_F(Win32OutputPlatformTest, MessageShowsItsTextsInAnInformationBox) {
    // showMessage blocks until the box is dismissed, so it runs on its own thread. The lambda
    // captures this, and the join below must come before the fixture is destroyed.
    std::thread shower([this] { platform.showMessage(kOutcomeTitle, kFailureMessage); });

    std::optional<testing::ShownMessage> shown;
    const bool appeared = testing::waitUntil([&] {
        shown = testing::findMessageBox(GetCurrentProcessId());
        return shown.has_value();
    });
    if (appeared) {
        EXPECT_EQ(shown->title, testing::kOutcomeTitleText);
        EXPECT_EQ(shown->text, testing::kFailureText);
        // Posting IDOK closes the box, so showMessage returns and the join can finish.
        PostMessageW(shown->box, WM_COMMAND, IDOK, 0);
    }
    shower.join();
    EXPECT_TRUE(appeared);
}

}  // namespace
}  // namespace torvane::platform
