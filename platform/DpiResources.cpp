/*
 * Makes the font and icons a window draws with at a given DPI. GuiFont either borrows the stock
 * GUI font or owns a scaled copy of it. setWindowIcons hands the loaded icons back, so the caller
 * keeps them alive while the window shows them.
 */
#include "DpiResources.h"

#include <utility>

#include "Dpi.h"

namespace torvane::platform {

GuiFont GuiFont::atDpi(int dpi) {
    const auto stock = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const int system = systemDpi();
    // The owner is left empty here, so the stock object is never deleted.
    if (dpi == system) {
        return GuiFont(stock, UniqueGdiObject());
    }
    LOGFONTW description{};
    GetObjectW(stock, sizeof(description), &description);
    // A negative lfHeight (character height) keeps its sign. For example, -12 at 144 DPI on a
    // 96-DPI system becomes -18.
    description.lfHeight = MulDiv(description.lfHeight, dpi, system);
    description.lfWidth = MulDiv(description.lfWidth, dpi, system);
    UniqueGdiObject scaledFont(CreateFontIndirectW(&description));
    // If creation fails, scaledFont is empty and the unscaled stock font is used.
    HFONT const font = scaledFont ? static_cast<HFONT>(scaledFont.get()) : stock;
    return GuiFont(font, std::move(scaledFont));
}

WindowIcons setWindowIcons(HWND window, HINSTANCE instance, const wchar_t* resourceName, int dpi) {
    const auto load = [&](int width, int height) {
        return UniqueIcon(static_cast<HICON>(LoadImageW(instance, resourceName, IMAGE_ICON, width, height, 0)));
    };
    WindowIcons icons{load(systemMetric(SM_CXICON, dpi), systemMetric(SM_CYICON, dpi)),
                      load(systemMetric(SM_CXSMICON, dpi), systemMetric(SM_CYSMICON, dpi))};
    // The returned struct owns both handles; a caller that drops it destroys the icons the window
    // is still using.
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icons.bigIcon.get()));
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icons.smallIcon.get()));
    return icons;
}

}  // namespace torvane::platform
