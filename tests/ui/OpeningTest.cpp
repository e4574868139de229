// Files dropped on the window: what the controls show afterwards, what a
// later generation writes, and the one box that tells of refusals and notes.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "BoxWatcher.h"
#include "Documents.h"
#include "DropFiles.h"
#include "HandMadeFiles.h"
#include "ListViewSwitchList.h"
#include "OpenedFiles.h"
#include "PlistReader.h"
#include "RoundTripStates.h"
#include "SettingsExpectations.h"
#include "SleepFieldBoxes.h"
#include "SwitchCatalogue.h"
#include "TempFolder.h"
#include "WindowFixture.h"
#include "WindowSettings.h"

namespace torvane::ui {
namespace {

using testing::ShownMessage;
using Paths = std::vector<std::wstring>;

// Counts the clicks the window is told of (BN_CLICKED), which setting a
// box's state must not send.
LRESULT CALLBACK countClicks(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR clicks) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) ++*reinterpret_cast<int*>(clicks);
    return DefSubclassProc(window, message, wParam, lParam);
}

class Opening : public WindowFixture {
protected:
    std::wstring put(const std::wstring& name, const std::string& bytes) {
        const std::wstring path = folder.file(name);
        EXPECT_TRUE(testing::writeFile(path, bytes));
        return path;
    }
    Paths putDocuments(const GeneratorSettings& settings) {
        Paths paths;
        for (const Document& document : buildDocuments(settings)) {
            paths.push_back(put(std::wstring(document.fileName.begin(), document.fileName.end()), document.text));
        }
        return paths;
    }

    // Drops the files on the window as Explorer does and returns once the
    // window has dealt with them: the box it showed, read and closed, if any.
    std::optional<ShownMessage> drop(const Paths& paths) {
        testing::BoxWatcher watcher;
        SendMessageW(window.handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(testing::makeDrop(paths)), 0);
        return watcher.stop();
    }

    GeneratorSettings shown() const {
        return readSettings([this](ControlId id) { return control(id); });
    }
    ListViewSwitchList rows() const { return ListViewSwitchList(control(ControlId::SwitchList)); }
    long focusedRow() const {
        return static_cast<long>(SendMessageW(control(ControlId::SwitchList), LVM_GETNEXTITEM,
                                              static_cast<WPARAM>(-1), MAKELPARAM(LVNI_FOCUSED, 0)));
    }
    bool sleepFieldsEnabled(bool enabled) const {
        for (const SleepFieldBox& field : kSleepFieldBoxes) {
            if ((IsWindowEnabled(control(field.edit)) != FALSE) != enabled) return false;
            if ((IsWindowEnabled(window.upDownOf(field.edit)) != FALSE) != enabled) return false;
        }
        return true;
    }
    // What a press of the generate button writes, by file name.
    std::vector<std::string> generated() {
        output.files.clear();
        SendMessageW(control(ControlId::GenerateButton), BM_CLICK, 0, 0);
        std::vector<std::string> texts;
        for (const std::string_view name : {kPanelOrderFileName, kPanelSettingFileName, kIntelligenceSettingFileName}) {
            const auto file = output.files.find(name);
            texts.push_back(file != output.files.end() ? file->second : "(not written)");
        }
        return texts;
    }

    testing::TempFolder folder;
};

std::vector<std::string> textsOf(const DocumentSet& documents) {
    std::vector<std::string> texts;
    for (const Document& document : documents) texts.push_back(document.text);
    return texts;
}

// Every state of the round-trip table, one after another in one window:
// each set of three files decides everything, shows no box, and the next
// generation writes the same bytes.
TEST_F(Opening, EveryRoundTripStateDroppedIsGeneratedAgainByteForByte) {
    for (const testing::RoundTripState& state : testing::roundTripStates()) {
        SCOPED_TRACE(state.name);
        const DocumentSet documents = buildDocuments(state.settings);
        const std::optional<ShownMessage> box = drop(putDocuments(state.settings));
        EXPECT_FALSE(box) << (box ? ::testing::PrintToString(box->text) : "");
        EXPECT_EQ(generated(), textsOf(documents));
        if (state.canonicalTexts) testing::expectSameSettings(shown(), state.settings);
        EXPECT_TRUE(sleepFieldsEnabled(state.settings.timedSleep));
    }
}

// The controls themselves, set without a click: rows, boxes, both radio
// buttons, texts, and the sleep fields enabled as the sleep box says. No row
// is selected afterwards.
TEST_F(Opening, ControlsShowWhatWasReadWithoutAClick) {
    rows().selectItem(3);
    int clicks = 0;
    ASSERT_TRUE(SetWindowSubclass(window.handle(), countClicks, 1, reinterpret_cast<DWORD_PTR>(&clicks)));
    const GeneratorSettings state = testing::roundTripStates()[1].settings;  // everything on, reversed
    ASSERT_TRUE(state.timedSleep && state.singleRow);
    EXPECT_FALSE(drop(putDocuments(state)));
    RemoveWindowSubclass(window.handle(), countClicks, 1);

    EXPECT_EQ(clicks, 0);
    const ListViewSwitchList list = rows();
    ASSERT_EQ(list.itemCount(), 24u);
    for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(list.itemText(i), state.switchOrder[i]) << "row " << i;
    EXPECT_TRUE(list.selectedIndices().empty());
    EXPECT_EQ(focusedRow(), -1);
    for (const ControlId box : {ControlId::BatteryCalloutBox, ControlId::SingleRowRadio, ControlId::ShowTaskBarBox,
                                ControlId::LockScreen3GTo2GBox, ControlId::TimedBackgroundCleanupBox,
                                ControlId::TimedSleepBox}) {
        EXPECT_TRUE(isChecked(box)) << rowOf(box).designerName;
    }
    EXPECT_FALSE(isChecked(ControlId::MultiRowRadio));
    EXPECT_EQ(textOf(ControlId::SleepBeginHours), L"22");
    EXPECT_EQ(textOf(ControlId::SleepBeginMinutes), L"30");
    EXPECT_EQ(textOf(ControlId::SleepEndHours), L"7");
    EXPECT_EQ(textOf(ControlId::SleepEndMinutes), L"15");
    EXPECT_TRUE(sleepFieldsEnabled(true));
}

// One file decides only its own settings: the order, the other boxes, the
// sleep fields (even a text no code page holds) stay as the user left them.
TEST_F(Opening, WhatNoFileHoldsStaysAsItIs) {
    ASSERT_TRUE(enableSleepFields());
    SendMessageW(control(ControlId::LockScreen3GTo2GBox), BM_CLICK, 0, 0);
    SetWindowTextW(control(ControlId::SleepBeginHours), L"7\U0001F600");
    ListViewSwitchList list = rows();
    list.selectItem(5);
    ASSERT_EQ(list.moveSelectedUp(), MoveOutcome::Moved);
    const GeneratorSettings before = shown();

    GeneratorSettings panel = before;
    panel.batteryCallout = true;
    panel.singleRow = true;
    panel.showTaskBar = false;
    EXPECT_FALSE(drop({put(L"PanelSetting.plist", buildDocuments(panel)[1].text)}));

    testing::expectSameSettings(shown(), panel);
    EXPECT_EQ(textOf(ControlId::SleepBeginHours), L"7\U0001F600");
    EXPECT_TRUE(isChecked(ControlId::LockScreen3GTo2GBox));
    EXPECT_FALSE(isChecked(ControlId::MultiRowRadio));
    EXPECT_TRUE(sleepFieldsEnabled(true));
    EXPECT_TRUE(rows().selectedIndices().empty());
}

// The sleep box set by a file enables or disables the four fields and their
// up-downs as a click does; a field that had the focus gives it to the box.
TEST_F(Opening, SleepBoxFromAFileEnablesTheFieldsAsAClickWould) {
    GeneratorSettings sleep = testing::untouchedSettings();
    sleep.timedSleep = true;
    sleep.sleepBeginHours = "23";
    EXPECT_FALSE(drop({put(L"on.plist", buildDocuments(sleep)[2].text)}));
    EXPECT_TRUE(isChecked(ControlId::TimedSleepBox));
    EXPECT_TRUE(sleepFieldsEnabled(true));
    EXPECT_EQ(textOf(ControlId::SleepBeginHours), L"23");

    ASSERT_TRUE(focusOn(ControlId::SleepEndMinutes));
    sleep.timedSleep = false;
    sleep.sleepEndMinutes = "45";
    EXPECT_FALSE(drop({put(L"off.plist", buildDocuments(sleep)[2].text)}));
    EXPECT_FALSE(isChecked(ControlId::TimedSleepBox));
    EXPECT_TRUE(sleepFieldsEnabled(false));
    EXPECT_EQ(textOf(ControlId::SleepEndMinutes), L"45") << "a disabled field still shows its text";
    EXPECT_EQ(GetFocus(), control(ControlId::TimedSleepBox));
}

TEST_F(Opening, LaterFilesWinOverEarlierOnes) {
    GeneratorSettings first = testing::untouchedSettings();
    first.batteryCallout = true;
    GeneratorSettings second = testing::untouchedSettings();
    second.switchOrder = testing::movedLabels(0, 23);
    second.showTaskBar = false;
    EXPECT_FALSE(drop({put(L"first.plist", buildDocuments(first)[1].text),
                       put(L"order.plist", buildDocuments(second)[0].text),
                       put(L"second.plist", buildDocuments(second)[1].text)}));
    testing::expectSameSettings(shown(), second);
}

struct ReportCase {
    const char* name;
    std::vector<std::wstring> files;  // made by the test (below), in this order
    std::wstring text;
    bool warning;
};

// Each file name the cases use, with what the test puts there.
class OpeningReports : public Opening {
protected:
    void SetUp() override {
        Opening::SetUp();
        if (HasFatalFailure()) return;
        put(L"PanelSetting (1).plist", testing::kHandEditedPanelSetting);
        put(L"PanelOrder.bplist", testing::handMadeBinaryOrder());
        put(L"big.plist", "<plist>" + std::string(kPlistMaxFileSize, ' ') + "</plist>");
        put(L"notes.txt", "hello, world\n");
        put(L"empty.plist", "");
        GeneratorSettings intelligence = testing::untouchedSettings();
        intelligence.lockScreen3GTo2G = true;
        put(L"IntelligenceSetting.plist", buildDocuments(intelligence)[2].text);
        ASSERT_TRUE(CreateDirectoryW(folder.file(L"文件夹.plist").c_str(), nullptr));
    }
};

TEST_F(OpeningReports, RefusalsAndNotesShowInOneBoxEachLineLedByItsFile) {
    const std::wstring refusedHeading = L"以下文件未能打开，没有改变任何设置：\n";
    const std::wstring panelNotes =
        L"PanelSetting (1).plist：“LaunchApp”的值与本程序的写法不同，生成时写为 0\n"
        L"PanelSetting (1).plist：缺少“WeeBatteryViewEnabled”，生成时按本程序的写法写出\n"
        L"PanelSetting (1).plist：未知的键不会写回，生成时按本程序的写法写出：“Theme”";
    const ReportCase cases[] = {
        {"notes alone",
         {L"PanelOrder.bplist"},
         L"文件已打开。请注意：\n"
         L"PanelOrder.bplist：跳过了未知的开关标识：“Torch”\n"
         L"PanelOrder.bplist：文件中没有的开关按默认顺序排在最后：Bluetooth、Uicache",
         false},
        {"refusals alone",
         {L"big.plist", L"missing.plist", L"文件夹.plist", L"notes.txt", L"empty.plist"},
         refusedHeading +
             L"big.plist：文件超过 64 KB，不是本程序的配置文件\n"
             L"missing.plist：找不到这个文件\n"
             L"文件夹.plist：这是一个文件夹，不是文件\n"
             L"notes.txt：不是属性列表文件\n"
             L"empty.plist：文件是空的",
         true},
        {"a refusal and a clean file",
         {L"notes.txt", L"IntelligenceSetting.plist"},
         refusedHeading + L"notes.txt：不是属性列表文件\n\n其他文件已打开。",
         true},
        {"a refusal and notes",
         {L"PanelSetting (1).plist", L"big.plist"},
         refusedHeading + L"big.plist：文件超过 64 KB，不是本程序的配置文件\n\n其他文件已打开。请注意：\n" +
             panelNotes,
         true},
    };
    HICON const warning = LoadIconW(nullptr, IDI_WARNING);
    HICON const information = LoadIconW(nullptr, IDI_INFORMATION);
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.name);
        Paths paths;
        for (const std::wstring& name : c.files) paths.push_back(folder.file(name));
        const std::optional<ShownMessage> box = drop(paths);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->title, L"打开现有配置");
        EXPECT_EQ(box->text, c.text);
        EXPECT_EQ(box->icon, c.warning ? warning : information);
    }
}

// Refused files change nothing at all, the selection included.
TEST_F(OpeningReports, RefusedFilesChangeNothing) {
    ASSERT_TRUE(enableSleepFields());
    SendMessageW(control(ControlId::BatteryCalloutBox), BM_CLICK, 0, 0);
    ListViewSwitchList list = rows();
    list.selectItem(9);
    ASSERT_EQ(list.moveSelectedDown(), MoveOutcome::Moved);
    const GeneratorSettings before = shown();
    const std::vector<std::string> writtenBefore = generated();

    ASSERT_TRUE(drop({folder.file(L"big.plist"), folder.file(L"missing.plist"), folder.file(L"文件夹.plist"),
                      folder.file(L"notes.txt"), folder.file(L"empty.plist")}));
    testing::expectSameSettings(shown(), before);
    EXPECT_EQ(rows().selectedIndices(), std::vector<std::size_t>{10});
    EXPECT_TRUE(sleepFieldsEnabled(true));
    EXPECT_EQ(generated(), writtenBefore);
}

// Applied as the core reads them: the hand-made binary order and the
// options of the hand-edited file.
TEST_F(OpeningReports, HandMadeFilesAreShownAsRead) {
    ASSERT_TRUE(drop({folder.file(L"PanelOrder.bplist"), folder.file(L"PanelSetting (1).plist")}));
    GeneratorSettings expected = testing::untouchedSettings();
    expected.switchOrder = testing::handMadeOrder();
    expected.batteryCallout = expected.singleRow = expected.showTaskBar = true;
    testing::expectSameSettings(shown(), expected);
    EXPECT_EQ(generated(), textsOf(buildDocuments(expected)));
}

// A box stays on the screen: fifteen lines a part, then how many more.
TEST(OpenReport, LongListsAreCutWithACount) {
    std::vector<OpenedFile> files(20);
    for (std::size_t i = 0; i < files.size(); ++i) {
        files[i].name = L"f" + std::to_wstring(i) + L".plist";
        files[i].refusal = L"找不到这个文件";
    }
    const std::optional<OpenReport> report = reportOf(files);
    ASSERT_TRUE(report);
    std::wstring expected = L"以下文件未能打开，没有改变任何设置：";
    for (int i = 0; i < 15; ++i) expected += L"\nf" + std::to_wstring(i) + L".plist：找不到这个文件";
    expected += L"\n……另有 5 条未列出";
    EXPECT_EQ(report->text, expected);
    EXPECT_TRUE(report->warning);

    EXPECT_FALSE(reportOf({}));
    OpenedFile clean;
    clean.name = L"PanelOrder.plist";
    clean.taken = true;
    EXPECT_FALSE(reportOf({clean, clean}));
    EXPECT_EQ(fileNameOf(L"C:\\a/b\\PanelOrder (1).plist"), L"PanelOrder (1).plist");
    EXPECT_EQ(fileNameOf(L"name"), L"name");
}

}  // namespace
}  // namespace torvane::ui
