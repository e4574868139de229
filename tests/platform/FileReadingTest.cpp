/*
 * Tests readFileStart, which returns at most a given number of bytes from the start of a file or a
 * failure kind with an error code, and fullPathOf, which resolves relative paths. Each test gets a
 * new temporary folder from the fixture. The cases cover sizes around the limit, deep paths in
 * several scripts, each failure kind, a named pipe that must not block, and relative paths against
 * the current directory.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "FileReading.h"
#include "ProgramFolder.h"
#include "TempFolder.h"
#include "Win32Resources.h"

namespace torvane::platform {
namespace {

using testing::TempFolder;
using testing::writeFile;

// One byte more than 64 KiB, so the length of a read alone shows whether a file went past 64 KiB;
// a 10 MiB file gives exactly this many bytes.
constexpr std::size_t kLimit = 64 * 1024 + 1;

class FileReadingTest : public ::testing::Test {
protected:
    TempFolder folder;
};

TEST_F(FileReadingTest, ReadsWholeFilesUpToTheLimitAndStopsOneBytePastIt) {
    struct Case {
        const char* name;
        std::size_t size;
        std::size_t expected;
    };
    const Case cases[] = {
        {"empty", 0, 0},
        {"small", 1234, 1234},
        {"one below the limit", kLimit - 1, kLimit - 1},
        {"at the limit", kLimit, kLimit},
        {"far past the limit", 10 * 1024 * 1024, kLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes(c.size, '\0');
        // i·7 plus i/251, cut to a char, varies from byte to byte and begins with a zero byte. The
        // i/251 term shifts it every 251 bytes, so it does not repeat every 256 and a misplaced
        // offset shows.
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
        const std::wstring path = folder.file(L"file.plist");
        ASSERT_TRUE(writeFile(path, bytes));
        const FileReadResult read = readFileStart(path, kLimit);
        ASSERT_FALSE(read.failure) << read.errorCode;
        // Only the first c.expected bytes are expected, so the read must be both whole and cut at
        // exactly the limit.
        EXPECT_EQ(read.bytes, bytes.substr(0, c.expected));
    }
}

// Folders named in any script and paths far past MAX_PATH; a file another
// program has open for writing is read too.
TEST_F(FileReadingTest, ReadsFromFoldersOfAnyNameAndLength) {
    std::wstring nested = folder.path();
    // The two 130-character names carry the path past MAX_PATH, so each level is created through
    // extendedLengthPath.
    for (const std::wstring& name : {std::wstring(L"토르베인 한글"), std::wstring(L"工具 表"), std::wstring(130, L'd'),
                                     std::wstring(130, L'e')}) {
        nested += L"\\" + name;
        ASSERT_TRUE(CreateDirectoryW(extendedLengthPath(nested).c_str(), nullptr));
    }
    const std::wstring path = nested + L"\\PanelOrder (1).plist";
    ASSERT_GT(path.size(), 300u);
    {
        // The file stays open for writing, sharing reads only, while readFileStart runs. Windows
        // then lets a read open succeed only if it asks for read access alone and allows writers.
        const UniqueHandle file(CreateFileW(extendedLengthPath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                            CREATE_NEW, 0, nullptr));
        ASSERT_TRUE(file.valid());
        DWORD written = 0;
        ASSERT_TRUE(WriteFile(file.get(), "<plist/>", 8, &written, nullptr));
        const FileReadResult read = readFileStart(path, kLimit);
        ASSERT_FALSE(read.failure) << read.errorCode;
        EXPECT_EQ(read.bytes, "<plist/>");
    }
}

TEST_F(FileReadingTest, FailuresSayWhatIsInTheWay) {
    // A folder named like a plist file, so opening it as a file must report Folder, not NotFound.
    ASSERT_TRUE(CreateDirectoryW(folder.file(L"PanelOrder.plist").c_str(), nullptr));
    const std::wstring held = folder.file(L"held.plist");
    ASSERT_TRUE(writeFile(held, "x"));
    // Share mode 0 denies every other open while this handle lives, which should give InUse.
    const UniqueHandle holder(CreateFileW(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(holder.valid());

    const std::pair<std::wstring, FileReadFailure> cases[] = {
        {folder.file(L"missing.plist"), FileReadFailure::NotFound},
        {folder.file(L"missing\\PanelOrder.plist"), FileReadFailure::NotFound},
        {folder.file(L"PanelOrder.plist"), FileReadFailure::Folder},
        {folder.path(), FileReadFailure::Folder},
        {held, FileReadFailure::InUse},
    };
    for (const auto& [path, failure] : cases) {
        const FileReadResult read = readFileStart(path, kLimit);
        EXPECT_EQ(read.failure, failure) << ::testing::PrintToString(path) << " error " << read.errorCode;
        EXPECT_TRUE(read.bytes.empty());
    }
}

// A pipe named like a file: the read must not wait for a writer that never
// writes.
TEST_F(FileReadingTest, APipeIsRefusedWithoutWaiting) {
    // Adding the process id gives each running test process its own pipe name.
    const std::wstring name = L"\\\\.\\pipe\\torvane-reading-" + std::to_wstring(GetCurrentProcessId());
    // An outbound pipe with no client and no writer. The five-second bound checks that the read
    // returns instead of waiting for data.
    const UniqueHandle pipe(CreateNamedPipeW(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 0, 0, 0, nullptr));
    ASSERT_TRUE(pipe.valid()) << GetLastError();
    const auto start = std::chrono::steady_clock::now();
    const FileReadResult read = readFileStart(name, kLimit);
    EXPECT_TRUE(read.failure);
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(FileReadingTest, RelativePathsBecomeFullAgainstTheCurrentDirectory) {
    ASSERT_TRUE(SetCurrentDirectoryW(folder.path().c_str()));
    EXPECT_EQ(fullPathOf(L"PanelOrder.plist"), folder.file(L"PanelOrder.plist"));
    EXPECT_EQ(fullPathOf(L"a\\..\\b\\Panel.plist"), folder.file(L"b\\Panel.plist"));
    EXPECT_EQ(fullPathOf(L"C:\\x\\y.plist"), L"C:\\x\\y.plist");
    const std::wstring deep = std::wstring(200, L'f') + L"\\" + std::wstring(200, L'g') + L"\\x.plist";
    EXPECT_EQ(fullPathOf(deep), folder.path() + L"\\" + deep);
    SetCurrentDirectoryW(L"C:\\");
}

}  // namespace
}  // namespace torvane::platform
