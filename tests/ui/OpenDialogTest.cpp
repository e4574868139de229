// The open dialog behind Ctrl+O and the system menu's item, driven by the
// keyboard as a user drives it: file names typed, Enter. Also run at 144 DPI
// (TORVANE_EXPECTED_DPI names the scale the run must have).
#include <windows.h>
#include <commdlg.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "Documents.h"
#include "MessageBoxReader.h"
#include "OpenCommand.h"
#include "ProcessWindows.h"
#include "ProgramFolder.h"
#include "RoundTripStates.h"
#include "SettingsExpectations.h"
#include "TempFolder.h"
#include "UntouchedSettings.h"
#include "WindowFixture.h"
#include "WindowSettings.h"

namespace torvane::ui {
namespace {

using testing::pressKey;
using testing::typeText;

// Waits without pumping: the thread that drives the dialog has no windows.
bool pollUntil(const std::function<bool()>& condition, DWORD timeoutMs = 10000) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (!condition()) {
        if (GetTickCount64() >= deadline) return false;
        Sleep(10);
    }
    return true;
}

// A dialog box of this process with an input field: the open dialog, not a
// message box (which holds only texts, its icon and buttons).
HWND findOpenDialog() {
    return testing::findVisibleWindow(GetCurrentProcessId(), [](HWND window) {
        if (testing::classNameOf(window) != L"#32770") return false;
        for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
            const std::wstring name = testing::classNameOf(child);
            if (name != L"Static" && name != L"Button") return true;
        }
        return false;
    });
}

// The open dialog once it is up; null if it does not come.
HWND awaitOpenDialog() {
    HWND dialog = nullptr;
    pollUntil([&] { return (dialog = findOpenDialog()) != nullptr; });
    return dialog;
}

bool awaitClosed(HWND dialog) {
    return pollUntil([&] { return !IsWindow(dialog); });
}

HWND findPopupMenu() {
    return testing::findVisibleWindow(GetCurrentProcessId(),
                                      [](HWND window) { return testing::classNameOf(window) == L"#32768"; });
}

void pressCtrlO() {
    INPUT inputs[4] = {testing::keyInput(VK_CONTROL, false), testing::keyInput('O', false),
                       testing::keyInput('O', true), testing::keyInput(VK_CONTROL, true)};
    SendInput(4, inputs, sizeof(INPUT));
}

void pressAltSpace() {
    INPUT inputs[4] = {testing::keyInput(VK_MENU, false), testing::keyInput(VK_SPACE, false),
                       testing::keyInput(VK_SPACE, true), testing::keyInput(VK_MENU, true)};
    SendInput(4, inputs, sizeof(INPUT));
}

// Runs the user's side of a modal exchange on a thread of its own while the
// test's thread sits in the dialog's or menu's message loop. Should a step
// fail, whatever is left open is cancelled, so the test's thread comes back.
class UserSide {
public:
    explicit UserSide(std::function<std::string()> steps)
        : thread_([this, steps = std::move(steps)] {
              failure_ = steps();
              if (!failure_.empty()) cancelEverything();
              done_ = true;
          }) {}
    UserSide(const UserSide&) = delete;
    UserSide& operator=(const UserSide&) = delete;
    ~UserSide() { thread_.join(); }

    bool done() const { return done_; }
    // Empty when every step went as planned; valid once done().
    const std::string& failure() const { return failure_; }

private:
    static void cancelEverything() {
        for (int i = 0; i < 3; ++i) {
            pressKey(VK_ESCAPE);
            Sleep(200);
            if (HWND const dialog = findOpenDialog()) PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            if (const auto box = testing::findMessageBox(GetCurrentProcessId())) {
                PostMessageW(box->box, WM_COMMAND, IDOK, 0);
            }
        }
    }

    std::string failure_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

class OpenDialog : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) return;
        if (const char* const expected = std::getenv("TORVANE_EXPECTED_DPI")) {
            ASSERT_EQ(window.dpi(), std::atoi(expected)) << "the display scale was not set for this run";
        }
    }

    GeneratorSettings shown() const {
        return readSettings([this](ControlId id) { return control(id); });
    }
    // Lets the user's side run to its end while this thread handles the
    // window's messages (and, inside them, the dialog's).
    void finish(const UserSide& user) {
        EXPECT_TRUE(waitFor([&] { return user.done(); }, 60000)) << "the dialog's exchange did not end";
        EXPECT_EQ(user.failure(), "");
    }

    testing::TempFolder folder;
};

// The folder an open dialog shows (CDM_GETFOLDERPATH).
std::wstring folderShownBy(HWND dialog) {
    wchar_t folder[1024] = {};
    SendMessageW(dialog, CDM_GETFOLDERPATH, 1024, reinterpret_cast<LPARAM>(folder));
    return folder;
}

// The dialog comes up whichever control has the focus, and Escape leaves
// the window as it was.
TEST_F(OpenDialog, CtrlOOpensItWhereverTheFocusIs) {
    ASSERT_TRUE(enableSleepFields());
    const GeneratorSettings before = shown();
    for (const ControlId focus : {ControlId::SwitchList, ControlId::SleepBeginHours, ControlId::GenerateButton,
                                  ControlId::MultiRowRadio}) {
        SCOPED_TRACE(std::string(rowOf(focus).designerName));
        ASSERT_TRUE(focusOn(focus));
        UserSide user([] {
            HWND const dialog = awaitOpenDialog();
            if (dialog == nullptr) return std::string("no dialog");
            if (testing::titleOf(dialog) != L"打开现有配置") return std::string("another title");
            if (GetWindow(dialog, GW_OWNER) == nullptr) return std::string("no owner");
            pressKey(VK_ESCAPE);
            if (!awaitClosed(dialog)) return std::string("Escape left it open");
            return std::string();
        });
        pressCtrlO();
        finish(user);
        testing::expectSameSettings(shown(), before);
        EXPECT_FALSE(testing::findMessageBox(GetCurrentProcessId()));
    }
}

// The dialog starts in the program's folder. A folder's path typed, Enter;
// two names typed, Enter: both open, in the order typed, and no box follows.
TEST_F(OpenDialog, TypedNamesOpenSeveralFilesFromTheProgramsFolder) {
    GeneratorSettings wanted = testing::untouchedSettings();
    wanted.switchOrder = testing::movedLabels(2, 20);
    wanted.timedSleep = true;
    wanted.sleepBeginHours = "21";
    wanted.sleepEndMinutes = "5";
    const DocumentSet documents = buildDocuments(wanted);
    ASSERT_TRUE(testing::writeFile(folder.file(L"PanelOrder.plist"), documents[0].text));
    ASSERT_TRUE(testing::writeFile(folder.file(L"IntelligenceSetting.plist"), documents[2].text));
    const std::wstring programFolder = platform::programFolder().value_or(L"(none)");

    UserSide user([&] {
        HWND const dialog = awaitOpenDialog();
        if (dialog == nullptr) return std::string("no dialog");
        if (folderShownBy(dialog) != programFolder) return std::string("it starts elsewhere");
        RECT rect{};
        GetWindowRect(dialog, &rect);
        std::printf("[ figures  ] the open dialog at %d DPI: %ld x %ld\n", window.dpi(), rect.right - rect.left,
                    rect.bottom - rect.top);
        typeText(folder.path());
        pressKey(VK_RETURN);
        pressKey(VK_HOME);
        pressKey(VK_END, true);
        typeText(L"\"PanelOrder.plist\" \"IntelligenceSetting.plist\"");
        pressKey(VK_RETURN);
        if (!awaitClosed(dialog)) return std::string("the dialog stayed open");
        return std::string();
    });
    pressCtrlO();
    finish(user);
    testing::expectSameSettings(shown(), wanted);
    EXPECT_TRUE(IsWindowEnabled(control(ControlId::SleepBeginHours)));
    EXPECT_FALSE(testing::findMessageBox(GetCurrentProcessId()));
}

// The system menu ends with the item after a separator; Alt+Space, O opens
// the same dialog. A file with notes typed as a full path gives the box.
TEST_F(OpenDialog, SystemMenuItemOpensTheSameDialog) {
    HMENU const menu = GetSystemMenu(window.handle(), FALSE);
    const int count = GetMenuItemCount(menu);
    ASSERT_GE(count, 2);
    EXPECT_EQ(GetMenuItemID(menu, count - 1), kOpenSystemCommand);
    wchar_t text[64] = {};
    GetMenuStringW(menu, count - 1, text, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text), L"打开现有配置(&O)…\tCtrl+O");
    EXPECT_TRUE(GetMenuState(menu, count - 2, MF_BYPOSITION) & MF_SEPARATOR);

    const std::wstring path = folder.file(L"PanelSetting 副本.plist");
    ASSERT_TRUE(testing::writeFile(path,
                                   "<plist version=\"1.0\"><dict><key>PanelEnabled</key><true/>"
                                   "<key>WeeMultiLineEnabled</key><integer>0</integer>"
                                   "<key>WeeSwitchViewEnabled</key><integer>0</integer></dict></plist>"));
    std::optional<testing::ShownMessage> box;
    UserSide user([&] {
        if (!pollUntil([] { return findPopupMenu() != nullptr; })) return std::string("no system menu");
        pressKey('O');
        HWND const dialog = awaitOpenDialog();
        if (dialog == nullptr) return std::string("no dialog");
        typeText(path);
        pressKey(VK_RETURN);
        if (!awaitClosed(dialog)) return std::string("the dialog stayed open");
        if (!pollUntil([&] { return (box = testing::findMessageBox(GetCurrentProcessId())).has_value(); })) {
            return std::string("no box with the notes");
        }
        PostMessageW(box->box, WM_COMMAND, IDOK, 0);
        return std::string();
    });
    pressAltSpace();
    finish(user);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->title, L"打开现有配置");
    EXPECT_EQ(box->text,
              L"文件已打开。请注意：\n"
              L"PanelSetting 副本.plist：缺少“LaunchApp”，生成时按本程序的写法写出\n"
              L"PanelSetting 副本.plist：缺少“SetNotificationShow”，生成时按本程序的写法写出\n"
              L"PanelSetting 副本.plist：缺少“WeeBatteryViewEnabled”，生成时按本程序的写法写出");
    EXPECT_TRUE(isChecked(ControlId::BatteryCalloutBox));
    EXPECT_TRUE(isChecked(ControlId::SingleRowRadio));
    EXPECT_FALSE(isChecked(ControlId::ShowTaskBarBox));
}

}  // namespace
}  // namespace torvane::ui
