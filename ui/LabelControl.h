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

inline constexpr WORD kLabelPressed = 0;

void registerLabelClass(HINSTANCE instance);

}  // namespace torvane::ui
