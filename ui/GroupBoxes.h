#pragma once

#include <windows.h>

namespace torvane::ui {

// The three group boxes.

// Controls inside a group box (the two radio buttons) ask the group box for
// their colours, which would give them the default text colour instead of
// the button text colour the rest of the window uses. Such a group box
// passes WM_CTLCOLOR* questions on to its parent, the main window.
void passColourQuestionsToParent(HWND groupBox);

// A visual style draws a group box's caption in its own fixed colour, which
// a dark or high-contrast colour scheme can make unreadable on the face
// colour (black on black). Where that would happen, the program draws the
// group box itself: an etched frame and the caption in the button text
// colour on the face colour. Otherwise the platform draws it as usual.
// Asked again whenever the colours or the theme change.
bool styledGroupCaptionsUnreadable();
void drawInSystemColours(HWND groupBox, bool draw);

}  // namespace torvane::ui
