#pragma once

#include <windows.h>

namespace torvane::ui {

// The program's own label: fills its area with the face colour and draws its
// window text over it in the font it was given with WM_SETFONT.
inline constexpr wchar_t kLabelClassName[] = L"TorvaneLabel";

// Style bits of the label class (the low word is the class's own).
// Centred text, word-wrapped from the top, instead of one left-aligned line
// centred vertically.
inline constexpr DWORD kLabelWrapStyle = 0x0001;
// A left button press reaches the parent as WM_COMMAND with kLabelPressed.
inline constexpr DWORD kLabelNotifyPressStyle = 0x0002;
// A click (press and release on the label) reaches the parent as WM_COMMAND
// with kLabelClicked.
inline constexpr DWORD kLabelNotifyClickStyle = 0x0004;

inline constexpr WORD kLabelPressed = 0;
inline constexpr WORD kLabelClicked = 1;

// wParam TRUE: draw a focus rectangle around the text (the label is the
// caption of a control that has the focus); FALSE: no longer.
inline constexpr UINT kLabelShowFocusCue = WM_USER + 1;

void registerLabelClass(HINSTANCE instance);

}  // namespace torvane::ui
