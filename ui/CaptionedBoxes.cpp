#include "CaptionedBoxes.h"

#include <commctrl.h>

#include <algorithm>

#include "LabelControl.h"

namespace torvane::ui {
namespace {

constexpr UINT_PTR kSubclassId = 2;

// Tells the caption (the subclass's data) whether to show the focus now.
LRESULT CALLBACK captionedBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR caption) {
    const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE: {
        const bool cuesShown = (SendMessageW(box, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0 &&
                               SendMessageW(GetAncestor(box, GA_ROOT), kQueryFocusCues, 0, 0) != 0;
        const bool show = message != WM_KILLFOCUS && GetFocus() == box && cuesShown;
        SendMessageW(reinterpret_cast<HWND>(caption), kLabelShowFocusCue, show, 0);
        break;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(box, captionedBoxProc, kSubclassId);
        break;
    default:
        break;
    }
    return result;
}

}  // namespace

std::optional<ControlId> boxOfCaption(ControlId caption) {
    const auto found = std::find_if(kBoxCaptions.begin(), kBoxCaptions.end(),
                                    [caption](const BoxCaption& pair) { return pair.caption == caption; });
    return found == kBoxCaptions.end() ? std::nullopt : std::optional<ControlId>(found->box);
}

void tieCaptionsToBoxes(const std::function<HWND(ControlId)>& control) {
    for (const BoxCaption& pair : kBoxCaptions) {
        SetWindowSubclass(control(pair.box), captionedBoxProc, kSubclassId,
                          reinterpret_cast<DWORD_PTR>(control(pair.caption)));
    }
}

}  // namespace torvane::ui
