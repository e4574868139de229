#include "ControlCreation.h"

#include <commctrl.h>

#include <string>

#include "LabelControl.h"
#include "Layout.h"
#include "SleepFieldBoxes.h"

namespace torvane::ui {
namespace {

// What every control of a kind is: its window class and styles.
struct KindTraits {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

KindTraits traitsOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label: return {kLabelClassName, 0, 0};
    case ControlKind::CheckBox: return {WC_BUTTONW, BS_AUTOCHECKBOX, 0};
    case ControlKind::RadioButton: return {WC_BUTTONW, BS_AUTORADIOBUTTON, 0};
    case ControlKind::ListView:
        return {WC_LISTVIEWW, LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL, WS_EX_CLIENTEDGE};
    // No WS_BORDER: the sleep fields draw their one-pixel border themselves
    // (SleepFields), so that the text line can sit centred in the box.
    case ControlKind::EditBox: return {WC_EDITW, ES_AUTOHSCROLL | ES_CENTER, 0};
    case ControlKind::PushButton: return {WC_BUTTONW, BS_PUSHBUTTON | BS_CENTER | BS_VCENTER, 0};
    case ControlKind::GroupBox: return {WC_BUTTONW, BS_GROUPBOX, 0};
    }
    return {WC_BUTTONW, 0, 0};
}

constexpr DWORD kEveryControl = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

HMENU childId(int commandId) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(commandId)); }

void putOnTop(HWND control) {
    SetWindowPos(control, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

HWND createControl(const ControlRow& row, HWND parent, HINSTANCE instance, HFONT font, int dpi) {
    const KindTraits traits = traitsOf(row.kind);
    DWORD style = kEveryControl | traits.style | row.extraStyle;
    if (row.focusStop) {
        style |= WS_TABSTOP;
    }
    if (row.initialState == InitialState::Disabled) {
        style |= WS_DISABLED;
    }
    const std::wstring text(row.text);
    const RECT place = controlRect(row, dpi);
    HWND const control = CreateWindowExW(traits.exStyle, traits.className, text.c_str(), style, place.left,
                                         place.top, place.right - place.left, place.bottom - place.top, parent,
                                         childId(commandIdOf(row.id)), instance, nullptr);
    if (control == nullptr) {
        return nullptr;
    }
    putOnTop(control);
    if (row.kind == ControlKind::EditBox) {
        installSleepFieldBehaviour(control);
    }
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (row.initialState == InitialState::Checked) {
        // Set directly: no click, so no handler runs at start.
        SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
    }
    return control;
}

HWND createUpDown(const ControlRow& edit, HWND parent, HINSTANCE instance, int dpi) {
    const std::optional<SleepFieldRole> field = sleepFieldOf(edit.id);
    DWORD style = kEveryControl;
    if (edit.initialState == InitialState::Disabled) {
        style |= WS_DISABLED;
    }
    const RECT place = upDownRect(edit, dpi);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    HWND const upDown = CreateWindowExW(0, UPDOWN_CLASSW, L"", style, place.left, place.top, width, height,
                                        parent, childId(upDownCommandIdOf(edit.id)), instance, nullptr);
    if (upDown == nullptr) {
        return nullptr;
    }
    // Some up-down implementations pick their own width when created; the
    // button keeps its place and size whatever it chose.
    SetWindowPos(upDown, HWND_TOP, place.left, place.top, width, height, SWP_NOACTIVATE);
    if (field) {
        const SleepField& range = sleepField(*field);
        SendMessageW(upDown, UDM_SETRANGE32, static_cast<WPARAM>(range.minimum), static_cast<LPARAM>(range.maximum));
        // Its own position stays in the middle, so that neither arrow ever
        // stands at an end of the range and both always send a step; the
        // edit box's text decides the value.
        SendMessageW(upDown, UDM_SETPOS32, 0, (range.minimum + range.maximum) / 2);
    }
    return upDown;
}

}  // namespace torvane::ui
