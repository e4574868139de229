/*
 * Makes each check box and its caption label act as one for keyboard focus. tieCaptionsToBoxes
 * subclasses every box in kBoxCaptions and stores the caption's window as the subclass data. After
 * the box handles a focus or UI-state message, captionedBoxProc tells the caption whether to draw
 * a focus cue. boxOfCaption maps a caption back to its box, so a click on the label can reach the
 * box.
 */
#include "CaptionedBoxes.h"

#include <commctrl.h>

#include <algorithm>

#include "LabelControl.h"
#include "Win32Controls.h"
#include "WindowMessages.h"

namespace torvane::ui {
namespace {

// A fixed id: tying the same box again replaces the stored caption instead of adding a second
// subclass.
constexpr UINT_PTR kSubclassId = 2;

// Tells the caption (the subclass's data) whether to show the focus now,
// once the box has handled the message.
LRESULT CALLBACK captionedBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR caption) {
    if (message == WM_NCDESTROY) {
        return platform::endSubclass(box, captionedBoxProc, kSubclassId, wParam, lParam);
    }
    // The box handles the message first, so GetFocus already reflects the new focus.
    const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
    if (message == WM_SETFOCUS || message == WM_KILLFOCUS || message == WM_UPDATEUISTATE) {
        // Cues show only if the box's UI state does not hide focus and the root window answers
        // kQueryFocusCues with nonzero.
        const bool cuesShown = (SendMessageW(box, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS) == 0 &&
                               SendMessageW(GetAncestor(box, GA_ROOT), kQueryFocusCues, 0, 0) != 0;
        // On WM_KILLFOCUS the cue is always hidden, whatever GetFocus returns during the message.
        const bool show = message != WM_KILLFOCUS && GetFocus() == box && cuesShown;
        SendMessageW(reinterpret_cast<HWND>(caption), kLabelShowFocusCue, show, 0);
    }
    return result;
}

}  // namespace

// Linear search; a label that captions no box, such as SleepToLabel, gives nullopt.
std::optional<ControlId> boxOfCaption(ControlId caption) {
    const auto found = std::find_if(kBoxCaptions.begin(), kBoxCaptions.end(),
                                    [caption](const BoxCaption& pair) { return pair.caption == caption; });
    return found == kBoxCaptions.end() ? std::nullopt : std::optional<ControlId>(found->box);
}

void tieCaptionsToBoxes(const ControlLookup& control) {
    for (const BoxCaption& pair : kBoxCaptions) {
        SetWindowSubclass(control(pair.box), captionedBoxProc, kSubclassId,
                          reinterpret_cast<DWORD_PTR>(control(pair.caption)));
    }
}

}  // namespace torvane::ui
