/*
 * Shows the system open dialog for one or several existing files and turns its answer into full
 * paths. chooseFilesToOpen finds GetOpenFileNameW at run time, builds the filter list with
 * filterText and lends the dialog a 65536-unit buffer of zeros. On success it hands that buffer to
 * filesOfSelection, which splits it at the zeros and joins the folder to each name. On failure,
 * the extended error decides only whether the selection overflowed the buffer.
 */
#include "OpenFileDialog.h"

#include <cderr.h>
#include <commdlg.h>

#include <algorithm>

#include "SystemFunctions.h"

namespace torvane::platform {
namespace {

// Room for the answer: a folder and a few thousand names.
constexpr std::size_t kSelectionUnits = 1 << 16;

// The filters as the dialog takes them: name, zero, patterns, zero, ...,
// and a second zero at the end.
std::wstring filterText(const std::vector<FileTypeFilter>& filters) {
    std::wstring text;
    for (const FileTypeFilter& filter : filters) {
        // Each append is followed by one zero, so name and patterns end up as two zero-ended
        // strings in a row.
        text.append(filter.name).push_back(L'\0');
        text.append(filter.patterns).push_back(L'\0');
    }
    // The extra zero closes the list; with no filters the text is this single zero, and c_str adds
    // one more after it.
    text.push_back(L'\0');
    return text;
}

}  // namespace

// Cuts the view at each zero and stops at the first empty part; one part is a full path, more are
// a folder and names. Example: "C:\d", "a", "b" give C:\d\a and C:\d\b, while "C:\", "a" give
// C:\a.
std::vector<std::wstring> filesOfSelection(std::wstring_view selection) {
    std::vector<std::wstring_view> parts;
    for (std::size_t at = 0; at < selection.size();) {
        // find gives npos when no zero is left, and min turns that into the end, so a last part
        // without a closing zero is still taken.
        const std::size_t end = std::min(selection.find(L'\0', at), selection.size());
        if (end == at) {
            break;  // the second zero
        }
        parts.push_back(selection.substr(at, end - at));
        at = end + 1;
    }
    std::vector<std::wstring> files;
    // An empty view, or one that starts with a zero, gives no parts and so no files.
    if (parts.size() == 1) {
        files.emplace_back(parts.front());
        return files;
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::wstring path(parts.front());
        // A drive's root ends in a backslash already.
        if (!path.empty() && path.back() != L'\\') {
            path.push_back(L'\\');
        }
        files.push_back(path.append(parts[i]));
    }
    return files;
}

OpenFileChoice chooseFilesToOpen(HWND owner, std::wstring_view title, const std::vector<FileTypeFilter>& filters,
                                 const std::wstring& folder) {
    OpenFileChoice choice;
    const auto getOpenFileName = kGetOpenFileNameW.find();
    if (getOpenFileName == nullptr) {
        return choice;
    }
    const std::wstring filter = filterText(filters);
    const std::wstring titleText(title);
    // All zeros: the first unit being zero proposes no file name, and the whole size in wchar_t
    // units becomes nMaxFile.
    std::wstring selection(kSelectionUnits, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    // Filter indices count from 1, so this picks the first filter.
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = selection.data();
    dialog.nMaxFile = static_cast<DWORD>(selection.size());
    // Null leaves the starting folder to the system when the caller gives none.
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrTitle = titleText.c_str();
    // The current directory stays the program's own.
    dialog.Flags = OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                   OFN_NOCHANGEDIR;
    // Cancel and errors both return false; only FNERR_BUFFERTOOSMALL sets tooMany, so any other
    // failure reads like a cancel.
    if (getOpenFileName(&dialog)) {
        choice.files = filesOfSelection(selection);
    } else if (const auto extendedError = kCommDlgExtendedError.find()) {
        choice.tooMany = extendedError() == FNERR_BUFFERTOOSMALL;
    }
    return choice;
}

}  // namespace torvane::platform
