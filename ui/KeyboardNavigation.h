#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

#include "ControlTable.h"

namespace torvane::ui {

// The keyboard a dialog box has and a plain top-level window lacks: Tab and
// Shift+Tab in the window's focus order, arrows between the radio buttons,
// Esc to close, focus cues once the keyboard is used, and the focus kept
// across deactivation. First the rules, then the window's side of them.

// Whether a control can take the focus now (visible and enabled).
using Availability = std::function<bool(ControlId)>;

// Every focus stop, in the order Tab visits them (kFocusOrder).
std::vector<ControlId> focusOrder();

// Where Tab (forward) or Shift+Tab moves the focus from the focused control.
// A control that is no stop (the switch list) enters the order at the first
// stop with a smaller table number.
std::optional<ControlId> nextFocusStop(ControlId focused, bool forward, const Availability& available);

// The first stop that can take the focus: where the focus goes at start.
std::optional<ControlId> firstFocusStop(const Availability& available);

// Arrow keys on a radio button: the previous or next radio button of the same
// group box in focus order, wrapping at both ends.
std::optional<ControlId> nextRadioButton(ControlId radio, bool forward, const Availability& available);

// The rules at work in the main window.
class DialogKeyboard {
public:
    DialogKeyboard(HWND window, ControlLookup control);

    // Focus cues hidden until the keyboard is used, unless the user asked to
    // always see them.
    void initialiseFocusCues();

    // The window's messages about focus and focus cues. The answer when the
    // message has been handled here; none when the window's procedure is to
    // go on with it.
    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Keys pressed in the window, ahead of dispatch: true when one was used
    // here and must not be dispatched.
    bool preTranslateMessage(const MSG& message);

private:
    bool isAvailable(ControlId id) const;
    std::optional<ControlId> tableControlOf(HWND window) const;
    void focusRememberedControl() const;
    void showFocusCues();

    HWND window_;
    ControlLookup control_;
    HWND rememberedFocus_ = nullptr;
    bool focusCuesShown_ = false;  // keyboard used, or cues always wanted
};

}  // namespace torvane::ui
