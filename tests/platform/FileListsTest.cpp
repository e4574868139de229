// The three ways files reach the program: its command line, a drop on its
// window and the open dialog's answer.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommandLine.h"
#include "DropFiles.h"
#include "DroppedFiles.h"
#include "OpenFileDialog.h"

namespace torvane::platform {
namespace {

using Paths = std::vector<std::wstring>;

// The cases expect hasArguments to be true only when something follows the program name. Trailing
// blanks and tabs after a quoted name, an empty line and a quote that never closes all count as no
// arguments.
TEST(CommandLine, TellsAProgramNameAloneFromOneWithArguments) {
    const std::pair<const wchar_t*, bool> cases[] = {
        {L"Torvane.exe", false},
        {L"\"C:\\Program Files\\Torvane\\Torvane.exe\"", false},
        {L"\"C:\\工具 表\\Torvane.exe\"  \t ", false},
        {L"", false},
        {L"\"unclosed name", false},
        {L"Torvane.exe a.plist", true},
        {L"Torvane.exe\ta.plist", true},
        {L"\"C:\\Program Files\\Torvane.exe\" \"C:\\a b\\PanelOrder.plist\"", true},
        {L"\"C:\\x\\Torvane.exe\"a.plist", true},  // unclear: left to the shell to split
        {L"Torvane.exe \"\"", true},
    };
    // The command line is printed as a wide string on failure, which shows which case broke, since
    // one test runs every case.
    for (const auto& [commandLine, expected] : cases) {
        EXPECT_EQ(hasArguments(commandLine), expected) << ::testing::PrintToString(std::wstring(commandLine));
    }
}

// What the shell's own splitting gives, name for name: quoted paths with
// blanks, backslashes before quotes, any script.
TEST(CommandLine, ArgumentsAreSplitAsTheShellSplitsThem) {
    // Nothing here is split by hand: each line is first split by CommandLineToArgvW, and
    // argumentsOf must give the same names. The last two lines test runs of backslashes before a
    // quote and an empty quoted pair.
    const wchar_t* const cases[] = {
        L"Torvane.exe",
        L"\"C:\\Program Files\\Torvane\\Torvane.exe\" \"C:\\Users\\김\\Desktop\\PanelOrder (1).plist\" C:\\x.plist",
        L"Torvane.exe a.plist   \"b c.plist\"\t\"工具 表\\d.plist\"",
        L"Torvane.exe \"C:\\folder with blank\\\\\" next",
        L"Torvane.exe a\\\\\\\"b \"\" c",
    };
    for (const wchar_t* commandLine : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(commandLine)));
        int count = 0;
        // The shell's array must be freed with LocalFree, so it is copied first, without element 0
        // (the program name); argumentsOf is expected to give the arguments alone.
        LPWSTR* const split = CommandLineToArgvW(commandLine, &count);
        ASSERT_NE(split, nullptr);
        const Paths expected(split + 1, split + count);
        LocalFree(split);
        EXPECT_EQ(argumentsOf(commandLine), expected);
    }
    // A hand-written expectation beside the shell-derived ones, so the test does not rest only on
    // the shell's answer.
    EXPECT_EQ(argumentsOf(L"Torvane.exe a.plist \"b c.plist\""), (Paths{L"a.plist", L"b c.plist"}));
}

// One path has a 400-character name, past MAX_PATH, so a buffer sized to MAX_PATH would cut it.
TEST(DroppedFiles, GivesEveryPathInTheDropsOrder) {
    const Paths paths = {L"C:\\a\\IntelligenceSetting.plist", L"C:\\토르베인\\PanelOrder (1).plist",
                         L"Z:\\tmp\\" + std::wstring(400, L'x') + L".plist", L"C:\\工具 表"};
    EXPECT_EQ(takeDroppedFiles(testing::makeDrop(paths)), paths);
    // makeDrop builds a drop from the list; an empty drop and a null handle must both give an
    // empty list.
    EXPECT_EQ(takeDroppedFiles(testing::makeDrop({})), Paths{});
    EXPECT_EQ(takeDroppedFiles(nullptr), Paths{});
}

TEST(OpenFileDialog, AnswersAreSplitIntoFullPaths) {
    using namespace std::string_literals;
    // An answer is either one full path, or a folder followed by bare names, each ended by a zero,
    // with one more zero at the end. Names are joined to the folder with one backslash, and none
    // is added when the folder already ends in one, as "C:\\" does.
    const std::pair<std::wstring, Paths> cases[] = {
        {L"C:\\工具\\PanelOrder.plist\0\0"s, {L"C:\\工具\\PanelOrder.plist"}},
        {L"C:\\工具\0PanelOrder.plist\0PanelSetting.plist\0\0"s,
         {L"C:\\工具\\PanelOrder.plist", L"C:\\工具\\PanelSetting.plist"}},
        {L"C:\\\0a.plist\0b.plist\0\0"s, {L"C:\\a.plist", L"C:\\b.plist"}},
        {L"\0\0"s, {}},
        {L""s, {}},
        // Cut off without its final zeros: what is there still counts.
        {L"C:\\x\0a.plist"s, {L"C:\\x\\a.plist"}},
    };
    for (const auto& [selection, expected] : cases) {
        EXPECT_EQ(filesOfSelection(selection), expected) << ::testing::PrintToString(selection);
    }
}

}  // namespace
}  // namespace torvane::platform
