/*
 * Keeps group box captions readable when a visual style's caption colour is too close in
 * brightness to the face colour. styledGroupCaptionsUnreadable compares the two colours.
 * drawInSystemColours then adds or removes a subclass that paints the box in system colours. A
 * second subclass, added by passColourQuestionsToParent, sends the colour questions of the box's
 * children up to its parent. Both subclasses use the same ID but different procedures, so one box
 * can carry both at once.
 */
#include "GroupBoxes.h"

#include <commctrl.h>
#include <vsstyle.h>
#include <vssym32.h>

#include <cstdlib>
#include <string>

#include "SystemFunctions.h"
#include "Win32Controls.h"
#include "Win32Resources.h"

namespace torvane::ui {
namespace {

// Perceived brightness, 0 to 255.
int brightness(COLORREF colour) {
    // Weights of 299, 587 and 114 per thousand: white gives 255000 / 1000 = 255, and pure blue
    // gives 114 * 255 / 1000 = 29 after integer division.
    return (299 * GetRValue(colour) + 587 * GetGValue(colour) + 114 * GetBValue(colour)) / 1000;
}

// The caption colour the active visual style gives group boxes; false
// when no style draws them. Asked without a window, so that no group box
// takes on the style's data by being asked.
bool styledCaptionColour(COLORREF& colour) {
    const auto open = platform::kOpenThemeData.find();
    const auto getColour = platform::kGetThemeColor.find();
    const auto close = platform::kCloseThemeData.find();
    const auto getSysColour = platform::kGetThemeSysColor.find();
    // Each of the four theme functions is looked up at run time; if any one is missing, no style
    // is taken to draw group boxes.
    if (open == nullptr || getColour == nullptr || close == nullptr || getSysColour == nullptr) {
        return false;
    }
    HANDLE const theme = open(nullptr, L"Button");
    if (theme == nullptr) {
        return false;
    }
    // A style without a caption colour of its own uses its button text.
    if (FAILED(getColour(theme, BP_GROUPBOX, GBS_NORMAL, TMT_TEXTCOLOR, &colour))) {
        colour = getSysColour(theme, COLOR_BTNTEXT);
    }
    close(theme);
    return true;
}

constexpr UINT_PTR kSubclassId = 3;

LRESULT CALLBACK colourQuestionsProc(HWND groupBox, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR) {
    // The range from WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC covers every WM_CTLCOLOR* message. The
    // parent's answer, brush included, is returned as the box's own.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        return SendMessageW(GetParent(groupBox), message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        return platform::endSubclass(groupBox, colourQuestionsProc, kSubclassId, wParam, lParam);
    }
    return DefSubclassProc(groupBox, message, wParam, lParam);
}

// The group box as the classic look draws it, in the system colours.
void paintInSystemColours(HWND groupBox) {
    const platform::PaintScope paint(groupBox);
    RECT area{};
    GetClientRect(groupBox, &area);
    auto font = reinterpret_cast<HFONT>(SendMessageW(groupBox, WM_GETFONT, 0, 0));
    const platform::SelectionScope selected(paint.dc(), font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(paint.dc(), &metrics);
    RECT frame = area;
    // Moves the frame's top edge down to about the middle of a caption line, so the etched line
    // runs behind the caption; with a 16-pixel font it starts 7 pixels down.
    frame.top += metrics.tmHeight / 2 - 1;
    DrawEdge(paint.dc(), &frame, EDGE_ETCHED, BF_RECT);

    std::wstring text = platform::windowText(groupBox);
    RECT caption{area.left + 7, area.top, area.right - 7, area.top + metrics.tmHeight};
    // The caption starts 7 pixels in from the left edge. DT_CALCRECT shrinks the rectangle to the
    // text's width and one line's height without drawing anything.
    DrawTextW(paint.dc(), text.data(), static_cast<int>(text.size()), &caption, DT_SINGLELINE | DT_LEFT | DT_CALCRECT);
    // The fill covers one extra pixel either side of the text, blanking the etched line behind the
    // caption.
    InflateRect(&caption, 1, 0);
    FillRect(paint.dc(), &caption, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(paint.dc(), TRANSPARENT);
    SetTextColor(paint.dc(), GetSysColor(IsWindowEnabled(groupBox) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    // DT_CENTER in the rectangle just measured puts the text a pixel in from each side of the
    // fill.
    DrawTextW(paint.dc(), text.data(), static_cast<int>(text.size()), &caption, DT_SINGLELINE | DT_CENTER);
}

LRESULT CALLBACK systemColourGroupProc(HWND groupBox, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                       DWORD_PTR) {
    switch (message) {
    case WM_PAINT:
        paintInSystemColours(groupBox);
        // Returning without DefSubclassProc keeps the control's own painting out entirely.
        return 0;
    case WM_NCDESTROY:
        return platform::endSubclass(groupBox, systemColourGroupProc, kSubclassId, wParam, lParam);
    default:
        break;
    }
    return DefSubclassProc(groupBox, message, wParam, lParam);
}

}  // namespace

void passColourQuestionsToParent(HWND groupBox) {
    SetWindowSubclass(groupBox, colourQuestionsProc, kSubclassId, 0);
}

bool styledGroupCaptionsUnreadable() {
    COLORREF caption = 0;
    // Unreadable only when a style draws group boxes and the two brightnesses differ by less than
    // 96. Black text (0) on a face of brightness 30 differs by 30 and is unreadable; on a face of
    // 240 it differs by 240 and is not.
    return styledCaptionColour(caption) &&
           std::abs(brightness(caption) - brightness(GetSysColor(COLOR_BTNFACE))) < 96;
}

void drawInSystemColours(HWND groupBox, bool draw) {
    if (draw) {
        // Adding the same procedure and ID again only updates its data, so repeated calls still
        // leave one subclass.
        SetWindowSubclass(groupBox, systemColourGroupProc, kSubclassId, 0);
    } else {
        RemoveWindowSubclass(groupBox, systemColourGroupProc, kSubclassId);
    }
    // Erases as well, so the box is drawn afresh by whichever painting now applies.
    InvalidateRect(groupBox, nullptr, TRUE);
}

}  // namespace torvane::ui
