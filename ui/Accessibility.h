#pragma once

#include <windows.h>

#include <string>

#include "ControlTable.h"

namespace torvane::ui {

// IID_IAccessible. Declared here because the import library of mingw-w64's
// oleacc resolves its own IID_IAccessible to a code stub, not to the GUID.
extern const IID kAccessibleInterfaceId;

// Screen readers ask a window for its accessible object. From now on the
// control answers with the platform's standard object for it, except that it
// is called `name` and has `role` (a ROLE_SYSTEM_* value); a check button
// also reports STATE_SYSTEM_CHECKED exactly when it is checked. A later call
// replaces the name; the control forgets it when destroyed.
void giveAccessibleName(HWND control, std::wstring name, LONG role);

// Names the window's controls after the captions a sighted user reads beside
// them (AccessibleNames.h), and every label after its own text.
void nameControlsForScreenReaders(const ControlLookup& control);

}  // namespace torvane::ui
