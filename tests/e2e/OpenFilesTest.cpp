// Torvane.exe started with files, as Explorer starts it for files dropped on
// its icon: what it then generates, and the box that tells of refusals and
// notes.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlTable.h"
#include "Documents.h"
#include "ExpectedDocuments.h"
#include "HandMadeFiles.h"
#include "OutcomeMessages.h"
#include "RoundTripStates.h"
#include "RunningProgram.h"
#include "TempFolder.h"
#include "UntouchedSettings.h"

namespace torvane::testing {
namespace {

using ui::ControlId;

std::wstring wide(std::string_view ascii) { return std::wstring(ascii.begin(), ascii.end()); }

class OpenFiles : public ::testing::Test {
protected:
    // A folder holding a copy of the program, which writes its files there.
    std::wstring programIn(const std::wstring& name) {
        const std::wstring app = folder.file(name);
        EXPECT_TRUE(CreateDirectoryW(app.c_str(), nullptr));
        EXPECT_TRUE(CopyFileW(builtProgramPath().c_str(), (app + L"\\Torvane.exe").c_str(), FALSE));
        return app;
    }
    std::wstring put(const std::wstring& folderPath, const std::wstring& name, const std::string& bytes) {
        const std::wstring path = folderPath + L"\\" + name;
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }

    // Presses generate, expects the success box (and no other before it),
    // closes the program and gives the three files it wrote.
    static std::vector<std::string> generateAndClose(const RunningProgram& program, const std::wstring& app) {
        PostMessageW(program.control(ui::commandIdOf(ControlId::GenerateButton)), BM_CLICK, 0, 0);
        const std::optional<ShownMessage> shown = program.takeMessage();
        EXPECT_EQ(shown ? shown->text : L"(no box)", kSuccessText);
        PostMessageW(program.window(), WM_CLOSE, 0, 0);
        EXPECT_EQ(program.exitCode(), std::optional<DWORD>(0));
        std::vector<std::string> written;
        for (const wchar_t* name : kFileNames) written.push_back(readFile(app + L"\\" + name));
        return written;
    }

    TempFolder folder;
};

std::vector<std::string> textsOf(const DocumentSet& documents) {
    std::vector<std::string> texts;
    for (const Document& document : documents) texts.push_back(document.text);
    return texts;
}

// Three files in a folder named in Hangul and Chinese, one named relative to
// the folder the program is started from: opened without a box, written
// again byte for byte. Then a second copy opens what the first wrote.
TEST_F(OpenFiles, FilesTheProgramWroteOpenAndAreWrittenAgainByteForByte) {
    const RoundTripState& state = roundTripStates()[3];  // a far move, beyond a day
    const std::wstring input = folder.file(L"설정 文件");
    ASSERT_TRUE(CreateDirectoryW(input.c_str(), nullptr));
    const DocumentSet documents = buildDocuments(state.settings);
    std::vector<std::wstring> paths;
    for (const Document& document : documents) paths.push_back(put(input, wide(document.fileName), document.text));

    const std::wstring first = programIn(L"first");
    {
        const RunningProgram program(first + L"\\Torvane.exe", kTorvaneTitle, 15000,
                                     L" PanelOrder.plist \"" + paths[1] + L"\" \"" + paths[2] + L"\"", input);
        ASSERT_NE(program.window(), nullptr);
        EXPECT_EQ(generateAndClose(program, first), textsOf(documents)) << state.name;
    }

    const std::wstring second = programIn(L"second");
    std::wstring arguments;
    for (const wchar_t* name : kFileNames) arguments += L" \"" + first + L"\\" + name + L"\"";
    const RunningProgram program(second + L"\\Torvane.exe", kTorvaneTitle, 15000, arguments);
    ASSERT_NE(program.window(), nullptr);
    EXPECT_EQ(generateAndClose(program, second), textsOf(documents));
}

// Made by hand and by other tools, with a file that is no property list and
// one that is missing: one box names each refusal and note by its file,
// and the next generation writes what the taken files decided.
TEST_F(OpenFiles, HandMadeFilesGiveOneBoxAndAreWrittenInTheProgramsForm) {
    const std::wstring input = folder.file(L"from the device");
    ASSERT_TRUE(CreateDirectoryW(input.c_str(), nullptr));
    const std::vector<std::wstring> paths = {
        put(input, L"PanelOrder (1).plist", handMadeBinaryOrder()),
        put(input, L"readme.txt", "Copy these to /var/mobile/Library/kBatteryDoctorPro\n"),
        input + L"\\PanelSetting.plist",
        put(input, L"IntelligenceSetting.plist", kHandEditedIntelligence),
    };
    std::wstring arguments;
    for (const std::wstring& path : paths) arguments += L" \"" + path + L"\"";
    const std::wstring app = programIn(L"app");
    const RunningProgram program(app + L"\\Torvane.exe", kTorvaneTitle, 15000, arguments);
    ASSERT_NE(program.window(), nullptr);

    const std::optional<ShownMessage> report = program.takeMessage();
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->title, L"打开现有配置");
    EXPECT_EQ(report->text,
              L"以下文件未能打开，没有改变任何设置：\n"
              L"readme.txt：不是属性列表文件\n"
              L"PanelSetting.plist：找不到这个文件\n"
              L"\n"
              L"其他文件已打开。请注意：\n"
              L"PanelOrder (1).plist：跳过了未知的开关标识：“Torch”\n"
              L"PanelOrder (1).plist：文件中没有的开关按默认顺序排在最后：Bluetooth、Uicache\n"
              L"IntelligenceSetting.plist：“3G/Enabled”的值不是 0、1、true 或 false，锁屏3G切换2G保持不变\n"
              L"IntelligenceSetting.plist：“Background/Delay”的值与本程序的写法不同，生成时写为 600\n"
              L"IntelligenceSetting.plist：未知的键不会写回，生成时按本程序的写法写出：“Extra”");

    GeneratorSettings expected = untouchedSettings();
    expected.switchOrder = handMadeOrder();
    expected.timedSleep = true;
    expected.sleepBeginHours = "22";
    expected.sleepBeginMinutes = "30";
    expected.sleepEndHours = "7";
    expected.sleepEndMinutes = "15";
    EXPECT_EQ(generateAndClose(program, app), textsOf(buildDocuments(expected)));
}

}  // namespace
}  // namespace torvane::testing
