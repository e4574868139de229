#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ComApartment.h"
#include "ControlTable.h"
#include "DpiResources.h"
#include "KeyboardNavigation.h"
#include "ListViewSwitchList.h"
#include "OpenedFiles.h"
#include "OutputWriter.h"
#include "Win32Resources.h"

namespace torvane::ui {

// The program's one window with its 30 controls. Its state lives here and is
// reached from the window procedure through GWLP_USERDATA.
class MainWindow {
public:
    explicit MainWindow(OutputPlatform& output) : output_(output) {}
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
    ~MainWindow();

    // Creates the window centred on the screen, its controls in their initial
    // state and the switch list filled; not shown yet. False when the
    // platform refused the window.
    bool create(HINSTANCE instance);
    void show(int showCommand) const;

    // Null once the window has been destroyed.
    HWND handle() const { return window_; }
    HWND control(ControlId id) const { return controls_[indexOf(id)]; }
    HWND upDownOf(ControlId edit) const { return upDowns_[indexOf(edit)]; }
    // The DPI the window is laid out for, and the font its controls use.
    int dpi() const { return dpi_; }
    HFONT font() const { return font_.get(); }

    // The window's own keyboard handling, ahead of dispatch (Ctrl+O, then
    // DialogKeyboard). True when the message was used and must not be
    // dispatched.
    bool preTranslateMessage(const MSG& message);

    // Opens existing settings files, in the order given: the window then
    // shows what they hold, and one box tells of any file refused and of
    // any note. What no file decides stays as it is. Nothing happens while
    // another open is under way.
    void openFiles(const std::vector<std::wstring>& paths);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Creation.
    bool onCreate();
    bool createControls();
    void fillSwitchList();

    // Layout at a DPI.
    void placeControls() const;
    void loadIcons();
    void onDpiChanged(int dpi, const RECT& suggested);

    // Colours.
    void repaintInSystemColours() const;
    void keepGroupCaptionsReadable() const;

    // Commands.
    void onCommand(ControlId id, WORD code);
    bool onNotify(const NMHDR& header);
    void onMoveClicked(bool up);
    void generate();
    void chooseAndOpenFiles();
    void showOpenReport(const std::vector<OpenedFile>& files) const;
    void openAuthorsPage();
    void enterComApartment();

    OutputPlatform& output_;
    HINSTANCE instance_ = nullptr;
    HWND window_ = nullptr;
    int dpi_ = 96;
    platform::GuiFont font_;
    std::array<HWND, kControlCount> controls_{};
    std::array<HWND, kControlCount> upDowns_{};
    std::optional<ListViewSwitchList> switchList_;
    std::optional<DialogKeyboard> keyboard_;
    platform::WindowIcons icons_;
    // Entered on first need (a screen reader, the credit link, the open
    // dialog), left after the window has gone.
    std::optional<platform::ComApartment> com_;
    // Set while files are being opened: the dialog and the report box run
    // message loops of their own, in which another drop could arrive.
    bool opening_ = false;
};

// Hands one message to the window: its keyboard handling first, then the
// usual translation and dispatch.
void dispatchMessage(MainWindow& window, const MSG& message);

// Runs until the window has been closed; returns the exit code.
int runMessageLoop(MainWindow& window);

}  // namespace torvane::ui
