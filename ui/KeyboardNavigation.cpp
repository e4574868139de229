/*
 * Gives a plain window the keyboard handling of a dialog. Free functions work out Tab, Shift+Tab
 * and arrow-key targets from the table's focus order and an availability test, and DialogKeyboard
 * applies them. The window hands key-down messages to preTranslateMessage, which consumes Tab, Esc
 * and arrows on radio buttons. Focus and UI-state messages go to onMessage. DialogKeyboard keeps
 * two pieces of state: the child that had the focus at deactivation, restored on WM_SETFOCUS, and
 * whether focus cues are shown, which is the answer to kQueryFocusCues.
 */
#include "KeyboardNavigation.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "WindowMessages.h"

namespace torvane::ui {
namespace {

std::vector<ControlId> availableStops(const Availability& available) {
    // The focus order with every unavailable stop removed; the remaining stops keep their relative
    // order.
    std::vector<ControlId> stops = focusOrder();
    stops.erase(std::remove_if(stops.begin(), stops.end(),
                               [&](ControlId id) { return !available(id); }),
                stops.end());
    return stops;
}

// The neighbour of position `at` in a ring of `size` entries.
std::size_t stepInRing(std::size_t at, std::size_t size, bool forward) {
    // Wraps at both ends. With size 5, forward from 4 gives 0, and backward from 0 gives (0 + 5 -
    // 1) % 5 = 4. Size must not be zero.
    return forward ? (at + 1) % size : (at + size - 1) % size;
}

bool isArrow(WPARAM key) { return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN; }

}  // namespace

std::vector<ControlId> focusOrder() { return {kFocusOrder.begin(), kFocusOrder.end()}; }

std::optional<ControlId> firstFocusStop(const Availability& available) {
    const std::vector<ControlId> stops = availableStops(available);
    // Empty when no stop is both visible and enabled.
    if (stops.empty()) {
        return std::nullopt;
    }
    return stops.front();
}

std::optional<ControlId> nextFocusStop(ControlId focused, bool forward, const Availability& available) {
    const std::vector<ControlId> order = focusOrder();
    const std::vector<ControlId> stops = availableStops(available);
    if (stops.empty()) {
        return std::nullopt;
    }

    if (std::find(order.begin(), order.end(), focused) != order.end()) {
        // Step from the focused stop's place in the full order, so a focused
        // stop that just became unavailable still leads on.
        const auto place = std::find(order.begin(), order.end(), focused);
        std::size_t at = static_cast<std::size_t>(place - order.begin());
        // At most one full lap. After order.size() steps the walk is back at the focused stop, so
        // that stop is chosen only when no other stop is available.
        for (std::size_t step = 0; step < order.size(); ++step) {
            at = stepInRing(at, order.size(), forward);
            if (available(order[at])) {
                return order[at];
            }
        }
        return std::nullopt;
    }

    // A control outside the order enters it at the first available stop, in focus order, whose
    // table index is below its own. Example: stops with indices 5, 2 and 9, in that order, and a
    // focused index of 4. Forward goes to the stop with 2; backward goes to the one before it,
    // with 5.
    const auto entry = std::find_if(stops.begin(), stops.end(), [&](ControlId id) {
        return indexOf(id) < indexOf(focused);
    });
    if (entry == stops.end()) {
        // When no such stop exists, forward starts at the first stop and backward at the last.
        return forward ? stops.front() : stops.back();
    }
    if (forward) {
        return *entry;
    }
    const std::size_t at = static_cast<std::size_t>(std::distance(stops.begin(), entry));
    return stops[stepInRing(at, stops.size(), false)];
}

std::optional<ControlId> nextRadioButton(ControlId radio, bool forward, const Availability& available) {
    // Radio buttons belong together when their rows share a parent. The button asked about is kept
    // even when unavailable, so its place in the ring is still known.
    const std::optional<ControlId> group = rowOf(radio).parent;
    std::vector<ControlId> radios;
    for (const ControlId id : focusOrder()) {
        const ControlRow& row = rowOf(id);
        if (row.kind == ControlKind::RadioButton && row.parent == group &&
            (id == radio || available(id))) {
            radios.push_back(id);
        }
    }
    const auto place = std::find(radios.begin(), radios.end(), radio);
    // Not found when the control is not a radio button or has no place in the focus order.
    if (place == radios.end()) {
        return std::nullopt;
    }
    const std::size_t at = static_cast<std::size_t>(place - radios.begin());
    // With only one radio button in the group, the ring leads back to the same button.
    return radios[stepInRing(at, radios.size(), forward)];
}

DialogKeyboard::DialogKeyboard(HWND window, ControlLookup control)
    : window_(window), control_(std::move(control)) {}

void DialogKeyboard::initialiseFocusCues() {
    BOOL alwaysShown = FALSE;
    // SPI_GETKEYBOARDCUES reports whether the user wants cues always shown; the window's
    // UISF_HIDEFOCUS bit is then cleared or set to match.
    SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &alwaysShown, 0);
    focusCuesShown_ = alwaysShown != FALSE;
    SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(alwaysShown ? UIS_CLEAR : UIS_SET, UISF_HIDEFOCUS), 0);
}

std::optional<LRESULT> DialogKeyboard::onMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_ACTIVATE:
        // Deactivated: the focused control is where the focus comes back to.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND const focus = GetFocus();
            if (focus != nullptr && IsChild(window_, focus)) {
                rememberedFocus_ = focus;
            }
        }
        // Left unanswered, so the window procedure still passes deactivation on.
        return std::nullopt;
    case WM_SETFOCUS:
        focusRememberedControl();
        // Handled here, so the focus goes to a child instead of staying on the window itself.
        return 0;
    case kQueryFocusCues:
        // The flag becomes the message's result, 1 or 0.
        return focusCuesShown_;
    case WM_UPDATEUISTATE:
        // Windows shows the cues itself when Alt is pressed.
        if (LOWORD(wParam) == UIS_CLEAR && (HIWORD(wParam) & UISF_HIDEFOCUS) != 0) {
            focusCuesShown_ = true;
        }
        // Left unanswered, so the default handling still applies the state change.
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

bool DialogKeyboard::preTranslateMessage(const MSG& message) {
    // Only key presses aimed at the window or one of its descendants are handled.
    if (message.message != WM_KEYDOWN || (message.hwnd != window_ && !IsChild(window_, message.hwnd))) {
        return false;
    }
    const Availability available = [this](ControlId id) { return isAvailable(id); };
    // Empty when the focus is outside the table's controls, for example on the window itself.
    const std::optional<ControlId> focused = tableControlOf(GetFocus());
    if (message.wParam == VK_ESCAPE) {
        // Exactly what the close button does.
        SendMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    }
    if (message.wParam == VK_TAB) {
        showFocusCues();
        // GetKeyState is negative while Shift is held, so Shift+Tab steps backward. Tab is
        // consumed even when no stop can take the focus.
        const bool forward = GetKeyState(VK_SHIFT) >= 0;
        const std::optional<ControlId> target =
            focused ? nextFocusStop(*focused, forward, available) : firstFocusStop(available);
        if (target) {
            SetFocus(control_(*target));
        }
        return true;
    }
    // Arrows on any other control fall through and are dispatched, so edit boxes and the list keep
    // their own arrow handling.
    if (isArrow(message.wParam) && focused && rowOf(*focused).kind == ControlKind::RadioButton) {
        showFocusCues();
        // Right and Down step forward; Left and Up step backward.
        const bool forward = message.wParam == VK_RIGHT || message.wParam == VK_DOWN;
        if (const std::optional<ControlId> target = nextRadioButton(*focused, forward, available)) {
            SetFocus(control_(*target));
            // Selects it, clears the other and reports the click.
            SendMessageW(control_(*target), BM_CLICK, 0, 0);
        }
        return true;
    }
    return false;
}

bool DialogKeyboard::isAvailable(ControlId id) const {
    HWND const control = control_(id);
    return IsWindowVisible(control) && IsWindowEnabled(control);
}

// The table's control that is `window` or holds it.
std::optional<ControlId> DialogKeyboard::tableControlOf(HWND window) const {
    // Walks from the given window up through its parents, stopping at the main window or at null.
    // A window whose ID maps to a table entry counts only if it is that entry's own control.
    for (HWND at = window; at != nullptr && at != window_; at = GetParent(at)) {
        const std::optional<ControlId> id = controlOfCommand(GetDlgCtrlID(at));
        if (id && control_(*id) == at) {
            return id;
        }
    }
    return std::nullopt;
}

void DialogKeyboard::focusRememberedControl() const {
    // A sleep field disabled meanwhile (an open while the window was
    // inactive) can no longer take it.
    if (rememberedFocus_ != nullptr && IsWindow(rememberedFocus_) && IsChild(window_, rememberedFocus_) &&
        IsWindowEnabled(rememberedFocus_)) {
        SetFocus(rememberedFocus_);
        return;
    }
    // Otherwise the focus goes to the first available stop, as at start, or nowhere when none is
    // available.
    if (const std::optional<ControlId> first = firstFocusStop([this](ControlId id) { return isAvailable(id); })) {
        SetFocus(control_(*first));
    }
}

// Keyboard navigation shows where the focus is, as dialogs do.
void DialogKeyboard::showFocusCues() {
    focusCuesShown_ = true;
    // The change is sent only when the window reports that cues are hidden.
    if ((SendMessageW(window_, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) != 0) {
        SendMessageW(window_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    }
}

}  // namespace torvane::ui
