#include "MainWindow.h"

#include <commctrl.h>

#include <string>
#include <utility>

#include "Accessibility.h"
#include "CaptionedBoxes.h"
#include "ControlCreation.h"
#include "Documents.h"
#include "Dpi.h"
#include "DpiResources.h"
#include "DroppedFiles.h"
#include "GroupBoxes.h"
#include "LabelControl.h"
#include "Layout.h"
#include "OpenCommand.h"
#include "ShellOpen.h"
#include "SleepFieldBoxes.h"
#include "Win32Controls.h"
#include "WindowMessages.h"
#include "WindowPlacement.h"
#include "WindowSettings.h"

namespace torvane::ui {
namespace {

constexpr wchar_t kWindowClassName[] = L"TorvaneMainWindow";

// Sets a flag for the length of a scope.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    ~FlagScope() { flag_ = false; }

private:
    bool& flag_;
};

void setWindowRect(HWND window, const RECT& rect, UINT flags = 0) {
    SetWindowPos(window, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 flags | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

MainWindow::~MainWindow() {
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

bool MainWindow::create(HINSTANCE instance) {
    registerLabelClass(instance);
    platform::registerWindowClass(instance, kWindowClassName, windowProc,
                                  reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    instance_ = instance;
    // Sized for the system DPI; WM_CREATE corrects it should the monitor
    // the window lands on have another one.
    const RECT place = centredWindowRect(platform::systemDpi());
    const std::wstring title(kWindowTitle);
    // Files dropped on the window open (WM_DROPFILES): the style is what
    // DragAcceptFiles sets, without loading the shell at every start.
    CreateWindowExW(WS_EX_ACCEPTFILES, kWindowClassName, title.c_str(), kMainWindowStyle, place.left, place.top,
                    place.right - place.left, place.bottom - place.top, nullptr, nullptr, instance, this);
    return window_ != nullptr;
}

void MainWindow::show(int showCommand) const {
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
}

// ---- Messages ----------------------------------------------------------

LRESULT CALLBACK MainWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* const self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        platform::scaleFrameWithDpi(window);
    }
    auto* const self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        self->keyboard_.reset();
        self->switchList_.reset();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->onMessage(message, wParam, lParam);
}

LRESULT MainWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (keyboard_) {
        if (const std::optional<LRESULT> answer = keyboard_->onMessage(message, wParam, lParam)) {
            return *answer;
        }
    }
    switch (message) {
    case WM_CREATE:
        return onCreate() ? 0 : -1;
    case WM_COMMAND:
        if (const std::optional<ControlId> id = controlOfCommand(LOWORD(wParam))) {
            onCommand(*id, HIWORD(wParam));
        }
        return 0;
    case WM_NOTIFY:
        if (onNotify(*reinterpret_cast<const NMHDR*>(lParam))) {
            return TRUE;
        }
        break;
    case WM_DROPFILES:
        openFiles(platform::takeDroppedFiles(reinterpret_cast<HANDLE>(wParam)));
        return 0;
    case WM_SYSCOMMAND:
        // The four low bits are the system's own.
        if ((wParam & 0xFFF0) == kOpenSystemCommand) {
            chooseAndOpenFiles();
            return 0;
        }
        break;
    case kEnterComApartment:
        enterComApartment();
        return 0;
    case WM_DPICHANGED:
        onDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_SYSCOLORCHANGE:
        // Common controls learn of new colours only from their parent.
        for (HWND const control : controls_) {
            SendMessageW(control, WM_SYSCOLORCHANGE, wParam, lParam);
        }
        repaintInSystemColours();
        return 0;
    case WM_THEMECHANGED:
        repaintInSystemColours();
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        // Button text on the face colour for buttons, boxes and disabled
        // edit boxes: black on grey in the standard scheme, whatever a
        // high-contrast scheme says otherwise.
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// ---- Creation ----------------------------------------------------------

bool MainWindow::onCreate() {
    dpi_ = platform::dpiOfWindow(window_);
    const bool otherDpi = dpi_ != platform::systemDpi();
    if (otherDpi) {
        setWindowRect(window_, centredWindowRect(dpi_));
    }
    if (platform::fitClientArea(window_, clientSize(dpi_)) || otherDpi) {
        platform::centreOnScreen(window_);
    }
    font_ = platform::GuiFont::atDpi(dpi_);
    if (!createControls()) {
        return false;
    }
    fillSwitchList();
    // Only now, with the list filled: under Wine every message to a
    // subclassed control costs a round trip to the window server.
    const ControlLookup lookup = [this](ControlId id) { return control(id); };
    nameControlsForScreenReaders(lookup);
    tieCaptionsToBoxes(lookup);
    loadIcons();
    keyboard_.emplace(window_, lookup);
    keyboard_->initialiseFocusCues();
    addOpenCommandToSystemMenu(window_);
    return true;
}

// One layout of the list after all 24 rows instead of one per row: a tenth
// of the start-up under Wine otherwise. The window is not shown yet, so its
// first paint draws the filled list.
void MainWindow::fillSwitchList() {
    switchList_.emplace(control(ControlId::SwitchList));
    switchList_->configure(dpi_);
    SendMessageW(control(ControlId::SwitchList), WM_SETREDRAW, FALSE, 0);
    fillWithCatalogue(*switchList_);
    SendMessageW(control(ControlId::SwitchList), WM_SETREDRAW, TRUE, 0);
}

bool MainWindow::createControls() {
    const auto& table = controlTable();
    // Bottom row first, each new control on top of those before: the table
    // order becomes the stacking order, and the group box holding the radio
    // buttons exists before them.
    for (auto row = table.rbegin(); row != table.rend(); ++row) {
        HWND const parent = row->parent ? control(*row->parent) : window_;
        const std::size_t index = indexOf(row->id);
        if (row->kind == ControlKind::EditBox) {
            // Created first so that it lies directly below its edit box.
            upDowns_[index] = createUpDown(*row, parent, instance_, dpi_);
            if (upDowns_[index] == nullptr) {
                return false;
            }
        }
        controls_[index] = createControl(*row, parent, instance_, font_.get(), dpi_);
        if (controls_[index] == nullptr) {
            return false;
        }
        if (holdsControls(row->id)) {
            passColourQuestionsToParent(controls_[index]);
        }
    }
    keepGroupCaptionsReadable();
    return true;
}

// ---- Layout at a DPI ---------------------------------------------------

void MainWindow::placeControls() const {
    for (const ControlRow& row : controlTable()) {
        setWindowRect(control(row.id), controlRect(row, dpi_));
        SendMessageW(control(row.id), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE);
        if (row.kind == ControlKind::EditBox) {
            setWindowRect(upDownOf(row.id), upDownRect(row, dpi_));
        }
    }
    switchList_->scaleColumn(dpi_);
}

// The icon's images at the sizes this DPI asks for; the window holds on to
// the ones it had until the new ones are set.
void MainWindow::loadIcons() { icons_ = platform::setWindowIcons(window_, instance_, L"DEFAULT_ICON", dpi_); }

// The window moved to a monitor of another scale: everything is laid out
// anew for it, at the top-left corner Windows suggests.
void MainWindow::onDpiChanged(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    // The controls keep using the old font until placeControls hands them
    // the new one; it is deleted only after that.
    const platform::GuiFont previousFont = std::exchange(font_, platform::GuiFont::atDpi(dpi_));
    placeControls();
    loadIcons();
    setWindowRect(window_, suggested);
    platform::fitClientArea(window_, clientSize(dpi_));
}

// ---- Colours -----------------------------------------------------------

void MainWindow::keepGroupCaptionsReadable() const {
    const bool ownDrawing = styledGroupCaptionsUnreadable();
    for (const ControlRow& row : controlTable()) {
        if (row.kind == ControlKind::GroupBox) {
            drawInSystemColours(control(row.id), ownDrawing);
        }
    }
}

// The colours or the theme changed: every control is drawn again in them.
void MainWindow::repaintInSystemColours() const {
    keepGroupCaptionsReadable();
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

// ---- Commands ----------------------------------------------------------

void MainWindow::onCommand(ControlId id, WORD code) {
    if (id == ControlId::CreditLabel && code == kLabelPressed) {
        openAuthorsPage();
        return;
    }
    if (code == kLabelClicked) {
        // A caption clicked is its box clicked: focus and toggle.
        if (const std::optional<ControlId> box = boxOfCaption(id)) {
            SetFocus(control(*box));
            SendMessageW(control(*box), BM_CLICK, 0, 0);
        }
        return;
    }
    if (code != BN_CLICKED) {
        return;
    }
    switch (id) {
    case ControlId::TimedSleepBox:
        followSleepBox([this](ControlId other) { return control(other); },
                       [this](ControlId edit) { return upDownOf(edit); });
        break;
    case ControlId::MoveUpButton: onMoveClicked(true); break;
    case ControlId::MoveDownButton: onMoveClicked(false); break;
    case ControlId::GenerateButton: generate(); break;
    default: break;
    }
}

bool MainWindow::onNotify(const NMHDR& header) {
    if (header.code != UDN_DELTAPOS) {
        return false;
    }
    const std::optional<ControlId> edit = editOfUpDownCommand(static_cast<int>(header.idFrom));
    const std::optional<SleepFieldRole> field = edit ? sleepFieldOf(*edit) : std::nullopt;
    if (!field) {
        return false;
    }
    const auto& step = reinterpret_cast<const NMUPDOWN&>(header);
    stepSleepField(control(*edit), sleepField(*field), step.iDelta > 0);
    // Nonzero: the up-down keeps its own position, which plays no part.
    return true;
}

void MainWindow::onMoveClicked(bool up) {
    const MoveOutcome outcome = up ? switchList_->moveSelectedUp() : switchList_->moveSelectedDown();
    if (outcome != MoveOutcome::NothingSelected) {
        SetFocus(control(ControlId::SwitchList));
    }
}

// One press of the generate button: read the window, build the three
// documents, write them and report.
void MainWindow::generate() {
    const GeneratorSettings settings = readSettings([this](ControlId id) { return control(id); });
    const DocumentSet documents = buildDocuments(settings);
    writeDocuments(documents, output_);
}

// ---- Opening files -----------------------------------------------------

void MainWindow::chooseAndOpenFiles() {
    if (opening_) {
        return;
    }
    // The dialog is a shell view and wants COM on this thread.
    enterComApartment();
    const platform::OpenFileChoice choice = [this] {
        const FlagScope opening(opening_);
        return chooseSettingsFiles(window_);
    }();
    if (choice.tooMany) {
        const std::wstring title(kOpenTitle);
        const std::wstring text(kTooManyFilesText);
        MessageBoxW(window_, text.c_str(), title.c_str(), MB_OK | MB_ICONWARNING);
        return;
    }
    openFiles(choice.files);
}

void MainWindow::openFiles(const std::vector<std::wstring>& paths) {
    if (paths.empty() || opening_ || window_ == nullptr) {
        return;
    }
    const FlagScope opening(opening_);
    const ControlLookup lookup = [this](ControlId id) { return control(id); };
    const GeneratorSettings shown = readSettings(lookup);
    GeneratorSettings wanted = shown;
    const std::vector<OpenedFile> files = openSettingsFiles(paths, wanted);
    if (anyTaken(files)) {
        HWND const focus = GetFocus();
        showSettings(shown, wanted, lookup, [this](ControlId edit) { return upDownOf(edit); });
        // A sleep field that had the focus has lost it if it was just
        // disabled: it goes to the box that disabled it.
        if (focus != nullptr && IsChild(window_, focus) && !IsWindowEnabled(focus)) {
            SetFocus(control(ControlId::TimedSleepBox));
        }
    }
    showOpenReport(files);
}

void MainWindow::showOpenReport(const std::vector<OpenedFile>& files) const {
    if (const std::optional<OpenReport> report = reportOf(files)) {
        MessageBoxW(window_, report->text.c_str(), report->title.c_str(),
                    MB_OK | (report->warning ? MB_ICONWARNING : MB_ICONINFORMATION));
    }
}

void MainWindow::openAuthorsPage() {
    // The shell wants COM on the calling thread.
    enterComApartment();
    platform::openWebPage(std::wstring(kAuthorPage));
}

void MainWindow::enterComApartment() {
    if (!com_) {
        com_.emplace();
    }
}

bool MainWindow::preTranslateMessage(const MSG& message) {
    if (window_ == nullptr || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) {
        return false;
    }
    if (isOpenShortcut(message)) {
        // Exactly what the system menu's item does.
        SendMessageW(window_, WM_SYSCOMMAND, kOpenSystemCommand, 0);
        return true;
    }
    return keyboard_ && keyboard_->preTranslateMessage(message);
}

void dispatchMessage(MainWindow& window, const MSG& message) {
    if (!window.preTranslateMessage(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

int runMessageLoop(MainWindow& window) {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        dispatchMessage(window, message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace torvane::ui
