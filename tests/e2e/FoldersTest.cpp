// Torvane.exe run from folders that the system's ANSI code page cannot name,
// from a path far beyond MAX_PATH, and under an English system locale: the
// same success message and the same files as anywhere else.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ControlTable.h"
#include "ExpectedDocuments.h"
#include "OutcomeMessages.h"
#include "ProgramFolder.h"
#include "RunningProgram.h"
#include "TempFolder.h"

namespace torvane::testing {
namespace {

using platform::extendedLengthPath;
using ui::ControlId;

// Text of a control of another process, asked for with WM_GETTEXT.
std::wstring textOf(HWND window) {
    wchar_t text[512] = {};
    SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    return text;
}

// The program in `folder` (created here) generates, reports success and
// leaves the three files byte for byte.
void expectGeneratesInto(const RunningProgram& program, const std::wstring& folder) {
    ASSERT_NE(program.window(), nullptr) << "no main window appeared";
    PostMessageW(program.control(ui::commandIdOf(ControlId::GenerateButton)), BM_CLICK, 0, 0);
    const std::optional<ShownMessage> shown = program.takeMessage();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->title, kOutcomeTitleText);
    EXPECT_EQ(shown->text, kSuccessText);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(readFile(folder + L"\\" + kFileNames[i]), kInitialFiles[i].second) << i;
    }
    PostMessageW(program.window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(program.exitCode(), std::optional<DWORD>(0));
}

std::wstring copyProgramInto(const std::wstring& folder) {
    const std::wstring exe = folder + L"\\Torvane.exe";
    EXPECT_TRUE(CopyFileW(builtProgramPath().c_str(), extendedLengthPath(exe).c_str(), FALSE));
    return exe;
}

bool underWine() { return !unixPathOf(L"C:\\").empty(); }

TEST(Folders, FolderNamedInHangulOnAChineseSystem) {
    ASSERT_EQ(GetACP(), 936u) << "this suite runs on a Chinese system";
    TempFolder temp;
    const std::wstring folder = temp.file(L"토르베인 설정");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    const RunningProgram program(copyProgramInto(folder));
    expectGeneratesInto(program, folder);
}

TEST(Folders, PathLongerThanThreeHundredCharacters) {
    if (!underWine()) GTEST_SKIP() << "started through the Wine loader";
    TempFolder temp;
    std::wstring folder = temp.path();
    for (const wchar_t* name : {L"深层文件夹", L"토르베인", L"x"}) {
        folder += L"\\" + std::wstring(name) + std::wstring(100, L'_');
        ASSERT_TRUE(CreateDirectoryW(extendedLengthPath(folder).c_str(), nullptr));
    }
    ASSERT_GT(folder.size() + std::wcslen(L"\\IntelligenceSetting.plist"), 300u);
    const auto program = RunningProgram::throughWineLoader(copyProgramInto(folder), L"zh_CN.UTF-8");
    expectGeneratesInto(*program, folder);
}

// The ANSI code page a program gets when started through the Wine loader
// with this locale, as this suite reports it of itself.
unsigned codePageUnder(const std::wstring& locale, const TempFolder& temp) {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring report = temp.file(L"code-page.txt");
    if (!startThroughWineLoader(self, L" --report-code-page \"" + fromUtf8(unixPathOf(report)) + L"\"", locale)) {
        return 0;
    }
    std::string text;
    waitUntil([&] { return !(text = readFile(report)).empty(); }, 20000);
    return static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10));
}

TEST(Folders, ChineseFolderUnderAnEnglishSystemLocale) {
    if (!underWine()) GTEST_SKIP() << "the locale is chosen through the Wine loader";
    TempFolder temp;
    ASSERT_EQ(codePageUnder(L"en_US.UTF-8", temp), 1252u) << "the English locale did not take";
    const std::wstring folder = temp.file(L"工具 配置");
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
    const auto program = RunningProgram::throughWineLoader(copyProgramInto(folder), L"en_US.UTF-8");
    ASSERT_NE(program->window(), nullptr);
    EXPECT_EQ(titleOf(program->window()), kTorvaneTitle);
    const std::pair<ControlId, const wchar_t*> texts[] = {
        {ControlId::GenerateButton, L"生成配置文件"},
        {ControlId::BatteryCalloutLabel, L"电池呼出"},
        {ControlId::MultiRowRadio, L"多行显示"},
        {ControlId::RecommendationLabel, L"推荐在面板中搭配开关插件一起使用\r\n可添加源安装:\r\nexample.com/repo/"},
    };
    for (const auto& [id, text] : texts) {
        HWND control = program->control(ui::commandIdOf(id));
        if (control == nullptr) control = FindWindowExW(program->control(ui::commandIdOf(ControlId::PanelDisplayGroup)),
                                                        nullptr, nullptr, text);
        EXPECT_EQ(textOf(control), text);
    }
    expectGeneratesInto(*program, folder);
}

}  // namespace
}  // namespace torvane::testing
