/*
 * Drives a copy of the built program from outside with posted window messages, then checks the
 * outcome box it shows and the three files it leaves beside itself. SetUp copies the program into
 * a fresh temporary folder, and each test starts it with start(). The test then presses generate,
 * Escape or the credit label, and reads the results through RunningProgram and the file helpers.
 * When a file is read-only, held open or has its folder moved away, the program must show the
 * failure text and stop writing at the file the test names.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ControlTable.h"
#include "TextEncoding.h"
#include "ExpectedDocuments.h"
#include "OutcomeMessages.h"
#include "OutputWriter.h"
#include "RunningProgram.h"
#include "TempFolder.h"
#include "Win32Resources.h"

namespace torvane::testing {
namespace {

using ui::ControlId;

const auto& kFiles = kFileNames;

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // FALSE overwrites any existing copy. The program writes its documents beside its own
        // executable, so each test gets its own output folder.
        ASSERT_TRUE(CopyFileW(builtProgramPath().c_str(), folder.file(L"Torvane.exe").c_str(), FALSE))
            << "copying " << std::string(builtProgramPath().begin(), builtProgramPath().end());
    }

    std::unique_ptr<RunningProgram> start() {
        auto program = std::make_unique<RunningProgram>(folder.file(L"Torvane.exe"));
        // EXPECT rather than ASSERT, because gtest's fatal assertions work only in functions
        // returning void; callers assert on window() again.
        EXPECT_NE(program->window(), nullptr) << "no main window appeared";
        return program;
    }
    static void pressGenerate(const RunningProgram& program) {
        // Posted, not sent: SendMessageW would not return until the program had finished handling
        // the click, and takeMessage reads the box afterwards.
        PostMessageW(program.control(ui::commandIdOf(ControlId::GenerateButton)), BM_CLICK, 0, 0);
    }
    static void pressEscape(const RunningProgram& program) {
        // Escape is posted as a key press to this check box; the tests expect the program to end
        // with exit code 0 after it.
        PostMessageW(program.control(ui::commandIdOf(ControlId::ShowTaskBarBox)), WM_KEYDOWN, VK_ESCAPE, 0);
    }
    // The bytes each file must hold after generating from the window's starting state.
    static const std::string& expected(std::size_t index) { return kInitialFiles[index].second; }

    TempFolder folder;
};

TEST_F(EndToEnd, GenerateWritesTheThreeDocumentsAndReportsSuccess) {
    const auto program = start();
    ASSERT_NE(program->window(), nullptr);
    // Two runs: the second overwrites the first run's files and must give the same bytes and the
    // same box.
    for (int run = 0; run < 2; ++run) {
        pressGenerate(*program);
        const std::optional<ShownMessage> shown = program->takeMessage();
        ASSERT_TRUE(shown.has_value()) << "run " << run;
        EXPECT_EQ(shown->title, kOutcomeTitleText);
        EXPECT_EQ(shown->text, kSuccessText);
        // Ties the displayed text to the program's UTF-8 constant, so the two cannot drift apart.
        EXPECT_EQ(shown->text, platform::utf8ToWide(kSuccessMessage));
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(readFile(folder.file(kFiles[i])), expected(i)) << "run " << run << " file " << i;
        }
    }
    pressEscape(*program);
    EXPECT_EQ(program->exitCode(), std::optional<DWORD>(0));
}

TEST_F(EndToEnd, ReadOnlyPanelOrderStopsBeforeAnyWrite) {
    ASSERT_TRUE(writeFile(folder.file(kFiles[0]), "old order"));
    // A read-only first file makes the first write fail; its old bytes must survive, and neither
    // later file may appear.
    ASSERT_TRUE(SetFileAttributesW(folder.file(kFiles[0]).c_str(), FILE_ATTRIBUTE_READONLY));
    const auto program = start();
    ASSERT_NE(program->window(), nullptr);

    pressGenerate(*program);
    const std::optional<ShownMessage> shown = program->takeMessage();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->title, kOutcomeTitleText);
    EXPECT_EQ(shown->text, kFailureText);
    EXPECT_EQ(readFile(folder.file(kFiles[0])), "old order");
    EXPECT_FALSE(fileExists(folder.file(kFiles[1])));
    EXPECT_FALSE(fileExists(folder.file(kFiles[2])));
}

TEST_F(EndToEnd, PanelSettingHeldOpenStopsAtTheSecondFile) {
    ASSERT_TRUE(writeFile(folder.file(kFiles[1]), "old setting"));
    ASSERT_TRUE(writeFile(folder.file(kFiles[2]), "old intelligence"));
    // Share mode 0 opens the second file exclusively, so the program cannot open it while held is
    // alive.
    const platform::UniqueHandle held(
        CreateFileW(folder.file(kFiles[1]).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held.valid());
    const auto program = start();
    ASSERT_NE(program->window(), nullptr);

    pressGenerate(*program);
    const std::optional<ShownMessage> shown = program->takeMessage();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->text, kFailureText);
    // The first file was written before the failure; the third is never reached and keeps its old
    // text.
    EXPECT_EQ(readFile(folder.file(kFiles[0])), expected(0));
    EXPECT_EQ(readFile(folder.file(kFiles[2])), "old intelligence");
}

// The program's own folder cannot be moved while it runs from it, so the
// folder above it is moved: the program's folder is gone from where it was.
TEST_F(EndToEnd, FolderMovedAfterStartGivesTheFailureMessage) {
    const std::wstring app = folder.file(L"app");
    ASSERT_TRUE(CreateDirectoryW(app.c_str(), nullptr));
    ASSERT_TRUE(CopyFileW(builtProgramPath().c_str(), (app + L"\\Torvane.exe").c_str(), FALSE));
    RunningProgram program(app + L"\\Torvane.exe");
    ASSERT_NE(program.window(), nullptr);
    // Moves the temporary folder while the program runs, which takes app with it.
    ASSERT_TRUE(folder.moveTo(folder.path() + L"-moved"));

    pressGenerate(program);
    const std::optional<ShownMessage> shown = program.takeMessage();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->text, kFailureText);
    for (const wchar_t* file : kFiles) {
        EXPECT_FALSE(fileExists(folder.file(L"app\\") + file)) << "nothing lands in the moved folder";
        EXPECT_FALSE(fileExists(app + L"\\" + file)) << "nor where it was";
    }
}

TEST_F(EndToEnd, EscapeEndsWithExitCodeZeroAndWritesNothing) {
    const auto program = start();
    ASSERT_NE(program->window(), nullptr);
    pressEscape(*program);
    EXPECT_EQ(program->exitCode(), std::optional<DWORD>(0));
    for (const wchar_t* file : kFiles) {
        EXPECT_FALSE(fileExists(folder.file(file)));
    }
}

// The addresses the test prefix's stand-in browser was asked to open, one a
// line (named by the emulator; tests/tools/record-address.sh).
std::wstring openedAddressesFile() {
    const char* const named = std::getenv("TORVANE_OPENED_ADDRESSES");
    // An unset variable gives an empty path, which the test asserts against before using it.
    return named != nullptr ? fromUtf8(named) : std::wstring();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only newline-terminated lines are kept: "a\nb" gives {"a"}, and an empty text gives no
    // lines.
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

// One press on the credit label opens the author's page through the shell,
// once, and the program carries on with no box of its own.
TEST_F(EndToEnd, CreditLabelPressOpensTheAuthorsPageOnce) {
    const std::wstring opened = openedAddressesFile();
    ASSERT_FALSE(opened.empty()) << "TORVANE_OPENED_ADDRESSES names no file: run under wine-emulator.sh";
    // Removes any record left by an earlier run, so the wait below sees only this press.
    DeleteFileW(opened.c_str());
    ASSERT_FALSE(fileExists(opened));

    const auto program = start();
    ASSERT_NE(program->window(), nullptr);
    HWND const credit = program->control(ui::commandIdOf(ControlId::CreditLabel));
    // A press and release at client point (10, 5), both posted so the test is not held while the
    // program handles them.
    PostMessageW(credit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 5));
    PostMessageW(credit, WM_LBUTTONUP, 0, MAKELPARAM(10, 5));
    ASSERT_TRUE(waitUntil([&] { return !readFile(opened).empty(); }, 15000)) << "no page was opened";
    // Time for a second, unwanted opening to show.
    Sleep(1000);
    const std::string expected(ui::kAuthorPage.begin(), ui::kAuthorPage.end());
    // Exactly one line, the page address, shows the page was opened once.
    EXPECT_EQ(linesOf(readFile(opened)), std::vector<std::string>{expected});
    EXPECT_FALSE(program->hasExited());
    EXPECT_FALSE(findMessageBox(program->processId()).has_value());
    pressEscape(*program);
    EXPECT_EQ(program->exitCode(), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace torvane::testing
