#include "MainWindow.h"

#include <commctrl.h>

#include <string>

#include "Accessibility.h"
#include "CaptionedBoxes.h"
#include "ControlCreation.h"
#include "Dpi.h"
#include "Documents.h"
#include "GroupCaptions.h"
#include "KeyboardNavigation.h"
#include "LabelControl.h"
#include "Layout.h"
#include "ShellOpen.h"
#include "SleepFields.h"
#include "Win32Controls.h"
#include "WindowSettings.h"

namespace torvane::ui {
namespace {

constexpr wchar_t kWindowClassName[] = L"TorvaneMainWindow";

bool isRadioArrow(WPARAM key) {
    return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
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
    CreateWindowExW(0, kWindowClassName, title.c_str(), kMainWindowStyle, place.left, place.top,
                    place.right - place.left, place.bottom - place.top, nullptr, nullptr, instance, this);
    return window_ != nullptr;
}

void MainWindow::show(int showCommand) const {
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
}

LRESULT CALLBACK MainWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* const self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* const self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        self->switchList_.reset();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->onMessage(message, wParam, lParam);
}

LRESULT MainWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        dpi_ = platform::dpiOfWindow(window_);
        if (dpi_ != platform::systemDpi()) {
            const RECT place = centredWindowRect(dpi_);
            SetWindowPos(window_, nullptr, place.left, place.top, place.right - place.left,
                         place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        makeFont();
        if (!createControls()) {
            return -1;
        }
        loadIcons();
        initialiseFocusCues();
        // One layout of the list after all 24 rows instead of one per row:
        // a tenth of the start-up under Wine otherwise. The window is not
        // shown yet, so its first paint draws the filled list.
        SendMessageW(control(ControlId::SwitchList), WM_SETREDRAW, FALSE, 0);
        fillWithCatalogue(*switchList_);
        SendMessageW(control(ControlId::SwitchList), WM_SETREDRAW, TRUE, 0);
        return 0;
    }
    case WM_COMMAND: {
        if (const std::optional<ControlId> id = controlOfCommand(LOWORD(wParam))) {
            onCommand(*id, HIWORD(wParam));
        }
        return 0;
    }
    case WM_NOTIFY:
        if (onNotify(*reinterpret_cast<const NMHDR*>(lParam))) {
            return TRUE;
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND const focus = GetFocus();
            if (focus != nullptr && IsChild(window_, focus)) {
                rememberedFocus_ = focus;
            }
        }
        break;
    case WM_SETFOCUS:
        focusRememberedControl();
        return 0;
    case kQueryFocusCues:
        return focusCuesShown_;
    case WM_UPDATEUISTATE:
        // Windows shows the cues itself when Alt is pressed.
        if (LOWORD(wParam) == UIS_CLEAR && (HIWORD(wParam) & UISF_HIDEFOCUS) != 0) {
            focusCuesShown_ = true;
        }
        break;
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
        controls_[index] = createControl(*row, parent, instance_, font_, dpi_);
        if (controls_[index] == nullptr) {
            return false;
        }
    }
    nameControlsForScreenReaders([this](ControlId id) { return control(id); });
    switchList_.emplace(control(ControlId::SwitchList));
    switchList_->configure(dpi_);
    tieCaptionsToBoxes([this](ControlId id) { return control(id); });
    keepGroupCaptionsReadable();
    return true;
}

// The default GUI font at the window's DPI: the stock object itself where
// it was made for that DPI, else a copy of its LOGFONT scaled.
void MainWindow::makeFont() {
    const auto stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const int system = platform::systemDpi();
    if (dpi_ == system) {
        font_ = stock;
        ownedFont_.reset();
        return;
    }
    LOGFONTW description{};
    GetObjectW(stock, sizeof(description), &description);
    description.lfHeight = MulDiv(description.lfHeight, dpi_, system);
    description.lfWidth = MulDiv(description.lfWidth, dpi_, system);
    platform::UniqueGdiObject scaledFont(CreateFontIndirectW(&description));
    font_ = scaledFont ? static_cast<HFONT>(scaledFont.get()) : stock;
    ownedFont_ = std::move(scaledFont);
}

void MainWindow::placeControls() const {
    for (const ControlRow& row : controlTable()) {
        const RECT place = controlRect(row, dpi_);
        SetWindowPos(control(row.id), nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(control(row.id), WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
        if (row.kind == ControlKind::EditBox) {
            const RECT arrows = upDownRect(row, dpi_);
            SetWindowPos(upDownOf(row.id), nullptr, arrows.left, arrows.top, arrows.right - arrows.left,
                         arrows.bottom - arrows.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    switchList_->scaleColumn(dpi_);
}

// The window moved to a monitor of another scale: everything is laid out
// anew for it, in the rectangle the system suggests.
void MainWindow::onDpiChanged(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    // The controls keep using the old font until placeControls hands them
    // the new one; it is deleted only after that.
    const platform::UniqueGdiObject previousFont = std::move(ownedFont_);
    makeFont();
    placeControls();
    loadIcons();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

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

// The icon's images at the sizes this DPI asks for; the window holds on to
// the ones it had until the new ones are set.
void MainWindow::loadIcons() {
    const auto load = [this](int width, int height) {
        return platform::UniqueIcon(
            static_cast<HICON>(LoadImageW(instance_, L"DEFAULT_ICON", IMAGE_ICON, width, height, 0)));
    };
    platform::UniqueIcon large = load(platform::systemMetric(SM_CXICON, dpi_), platform::systemMetric(SM_CYICON, dpi_));
    platform::UniqueIcon small =
        load(platform::systemMetric(SM_CXSMICON, dpi_), platform::systemMetric(SM_CYSMICON, dpi_));
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(large.get()));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.get()));
    largeIcon_ = std::move(large);
    smallIcon_ = std::move(small);
}

void MainWindow::onCommand(ControlId id, WORD code) {
    if (id == ControlId::CreditLabel && code == kLabelPressed) {
        platform::openWebPage(std::wstring(kAuthorPage));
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
    case ControlId::TimedSleepBox: onSleepBoxClicked(); break;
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
    const std::optional<SleepFieldRange> range = edit ? sleepFieldRange(*edit) : std::nullopt;
    if (!range) {
        return false;
    }
    const auto& step = reinterpret_cast<const NMUPDOWN&>(header);
    stepSleepField(control(*edit), *range, step.iDelta > 0);
    // Nonzero: the up-down keeps its own position, which plays no part.
    return true;
}

void MainWindow::onSleepBoxClicked() const {
    // Reads the box once per step; only one of the two takes effect.
    if (platform::isChecked(control(ControlId::TimedSleepBox))) {
        for (const ControlId edit : kSleepFieldSwitchOrder) {
            EnableWindow(control(edit), TRUE);
            EnableWindow(upDownOf(edit), TRUE);
        }
    }
    if (!platform::isChecked(control(ControlId::TimedSleepBox))) {
        for (const ControlId edit : kSleepFieldSwitchOrder) {
            EnableWindow(control(edit), FALSE);
            EnableWindow(upDownOf(edit), FALSE);
        }
    }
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

bool MainWindow::isAvailable(ControlId id) const {
    HWND const control = this->control(id);
    return IsWindowVisible(control) && IsWindowEnabled(control);
}

void MainWindow::focusRememberedControl() const {
    if (rememberedFocus_ != nullptr && IsWindow(rememberedFocus_) && IsChild(window_, rememberedFocus_)) {
        SetFocus(rememberedFocus_);
        return;
    }
    const std::optional<ControlId> first = firstFocusStop([this](ControlId id) { return isAvailable(id); });
    if (first) {
        SetFocus(control(*first));
    }
}

std::optional<ControlId> MainWindow::tableControlOf(HWND window) const {
    for (HWND at = window; at != nullptr && at != window_; at = GetParent(at)) {
        const std::optional<ControlId> id = controlOfCommand(GetDlgCtrlID(at));
        if (id && control(*id) == at) {
            return id;
        }
    }
    return std::nullopt;
}

// Focus cues hidden until the keyboard is used, unless the user asked to
// always see them.
void MainWindow::initialiseFocusCues() {
    BOOL alwaysShown = FALSE;
    SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &alwaysShown, 0);
    focusCuesShown_ = alwaysShown != FALSE;
    SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(alwaysShown ? UIS_CLEAR : UIS_SET, UISF_HIDEFOCUS), 0);
}

// Keyboard navigation shows where the focus is, as dialogs do.
void MainWindow::showFocusCues() {
    focusCuesShown_ = true;
    if ((SendMessageW(window_, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0) {
        SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    }
}

bool MainWindow::preTranslateMessage(const MSG& message) {
    if (message.message != WM_KEYDOWN || window_ == nullptr ||
        (message.hwnd != window_ && !IsChild(window_, message.hwnd))) {
        return false;
    }
    const auto available = [this](ControlId id) { return isAvailable(id); };
    const std::optional<ControlId> focused = tableControlOf(GetFocus());
    switch (message.wParam) {
    case VK_ESCAPE:
        // Exactly what the close button does.
        SendMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    case VK_TAB: {
        showFocusCues();
        const bool forward = GetKeyState(VK_SHIFT) >= 0;
        const std::optional<ControlId> target =
            focused ? nextFocusStop(*focused, forward, available) : firstFocusStop(available);
        if (target) {
            SetFocus(control(*target));
        }
        return true;
    }
    default:
        break;
    }
    if (isRadioArrow(message.wParam) && focused &&
        rowOf(*focused).kind == ControlKind::RadioButton) {
        showFocusCues();
        const bool forward = message.wParam == VK_RIGHT || message.wParam == VK_DOWN;
        const std::optional<ControlId> target = nextRadioButton(*focused, forward, available);
        if (target) {
            SetFocus(control(*target));
            // Selects it, clears the other and reports the click.
            SendMessageW(control(*target), BM_CLICK, 0, 0);
        }
        return true;
    }
    return false;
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
