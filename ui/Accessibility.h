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
// them (AccessibleNames.h). Labels need no naming: each answers with its own
// text (answerAccessibleObject).
void nameControlsForScreenReaders(const ControlLookup& control);

// The answer to WM_GETOBJECT for a control's client object (OBJID_CLIENT):
// the platform's standard object under this name and role. Zero when it
// cannot be made; the control then answers as it would have.
LRESULT answerAccessibleObject(HWND control, const std::wstring& name, LONG role, WPARAM flags);

}  // namespace torvane::ui
