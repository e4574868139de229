#pragma once

#include <windows.h>

#include <utility>

#include "Win32Resources.h"

namespace torvane::platform {

// What a window draws with at a display scale, made anew when the scale
// changes.

// The default GUI font at a DPI: the stock object itself where it was made
// for that DPI, else a copy of its LOGFONT scaled, owned here.
class GuiFont {
public:
    GuiFont() = default;
    static GuiFont atDpi(int dpi);

    HFONT get() const { return font_; }

private:
    GuiFont(HFONT font, UniqueGdiObject owned) : font_(font), owned_(std::move(owned)) {}

    HFONT font_ = nullptr;  // the stock font, or owned_
    UniqueGdiObject owned_;
};

// The two images of a window's icon. The window does not own them: they
// must outlive their use, until the next ones are set.
struct WindowIcons {
    UniqueIcon bigIcon;    // Alt+Tab
    UniqueIcon smallIcon;  // the title bar
};

// Loads the icon resource at the sizes this DPI asks for and sets both
// images on the window; the ones it had may go once this returns.
WindowIcons setWindowIcons(HWND window, HINSTANCE instance, const wchar_t* resourceName, int dpi);

}  // namespace torvane::platform
