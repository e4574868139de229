/*
 * Implements the SwitchListModel interface on a list-view control through messages, keeping no
 * copy of the rows. Item texts are converted between the model's Text and the control's UTF-16
 * text with platform::wideToGbk and platform::gbkToWide. Selection is read and written as item
 * state bits. configure sets up the single column once; scaleColumn resizes it for a new DPI.
 */
#include "ListViewSwitchList.h"

#include <commctrl.h>

#include <string>

#include "Dpi.h"
#include "TextEncoding.h"

namespace torvane::ui {
namespace {

constexpr std::wstring_view kColumnTitle = L"名称";  // never shown: the header is hidden
constexpr int kColumnWidth = 70;

// Sets the bits named in mask to their values in state; index -1 applies them to every item.
void setState(HWND listView, long index, UINT state, UINT mask) {
    LVITEMW item{};
    item.stateMask = mask;
    item.state = state;
    SendMessageW(listView, LVM_SETITEMSTATE, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
}

}  // namespace

void ListViewSwitchList::configure(int dpi) const {
    const DWORD extended = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES;
    // Mask and value are the same, so only these two extended bits are set and all others are left
    // as they are.
    SendMessageW(listView_, LVM_SETEXTENDEDLISTVIEWSTYLE, extended, extended);

    std::wstring title(kColumnTitle);
    LVCOLUMNW column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    column.fmt = LVCFMT_LEFT;
    // Column 0, the only column, measured in DPI-scaled pixels.
    column.cx = platform::scaled(kColumnWidth, dpi);
    column.pszText = title.data();
    SendMessageW(listView_, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
}

void ListViewSwitchList::scaleColumn(int dpi) const {
    SendMessageW(listView_, LVM_SETCOLUMNWIDTH, 0, platform::scaled(kColumnWidth, dpi));
}

std::size_t ListViewSwitchList::itemCount() const {
    const LRESULT count = SendMessageW(listView_, LVM_GETITEMCOUNT, 0, 0);
    // A negative answer counts as no items.
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

Text ListViewSwitchList::itemText(std::size_t index) const {
    // An out-of-range index gives an empty Text.
    if (index >= itemCount()) {
        return {};
    }
    // The control copies at most the buffer; grow until the text fits.
    std::wstring buffer(64, L'\0');
    for (;;) {
        LVITEMW item{};
        item.iSubItem = 0;
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(buffer.size());
        const LRESULT copied = SendMessageW(listView_, LVM_GETITEMTEXTW, index,
                                            reinterpret_cast<LPARAM>(&item));
        // A negative count ends the read with an empty Text.
        if (copied < 0) {
            return {};
        }
        // The count excludes the terminator, so a text that filled the buffer gives size - 1 and
        // may have been cut off. With room for 64 characters, a 63-character text returns 63,
        // fails this test and is read again with 128.
        if (static_cast<std::size_t>(copied) + 1 < buffer.size()) {
            return platform::wideToGbk(std::wstring_view(buffer.data(), static_cast<std::size_t>(copied)));
        }
        buffer.assign(buffer.size() * 2, L'\0');
    }
}

void ListViewSwitchList::setItemText(std::size_t index, const Text& text) {
    std::wstring wide = platform::gbkToWide(text);
    LVITEMW item{};
    item.iSubItem = 0;
    item.pszText = wide.data();
    SendMessageW(listView_, LVM_SETITEMTEXTW, index, reinterpret_cast<LPARAM>(&item));
}

std::size_t ListViewSwitchList::appendItem() {
    // The new row's index is the count before insertion, so the row lands at the end.
    const std::size_t index = itemCount();
    wchar_t empty[] = L"";
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(index);
    item.pszText = empty;
    SendMessageW(listView_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return index;
}

std::vector<std::size_t> ListViewSwitchList::selectedIndices() const {
    std::vector<std::size_t> selected;
    LRESULT at = -1;
    // Starting from -1 finds the first selected item. Each later search starts after the last one
    // found, until -1 ends the loop.
    while ((at = SendMessageW(listView_, LVM_GETNEXTITEM, static_cast<WPARAM>(at),
                              MAKELPARAM(LVNI_SELECTED, 0))) >= 0) {
        selected.push_back(static_cast<std::size_t>(at));
    }
    return selected;
}

void ListViewSwitchList::selectItem(long index) {
    // An out-of-range index changes nothing and leaves the current selection as it was.
    if (index < 0 || static_cast<std::size_t>(index) >= itemCount()) {
        return;
    }
    // Index -1 addresses every row: clear them all, then mark this one.
    setState(listView_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    setState(listView_, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void ListViewSwitchList::clearSelection() { setState(listView_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED); }

// FALSE asks for the whole row to be visible, not just part of it.
void ListViewSwitchList::showFirstRow() const { SendMessageW(listView_, LVM_ENSUREVISIBLE, 0, FALSE); }

void ListViewSwitchList::deselectItem(long index) {
    if (index < 0) {
        return;
    }
    // Only the selected bit is cleared; the focus stays where it was.
    setState(listView_, index, 0, LVIS_SELECTED);
}

}  // namespace torvane::ui
