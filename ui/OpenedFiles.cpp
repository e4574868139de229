/*
 * Opens settings files one at a time. Each file is read up to a size limit and handed to the
 * core's readSettingsFile. It is then either refused with a reason, or applied to the shared
 * settings with its notes kept. Files are applied in the order given, so a later file's change
 * lands on top of an earlier one's. reportOf then folds the per-file outcomes into one message-box
 * text: refusals first, then notes, each part cut to a fixed number of lines.
 */
#include "OpenedFiles.h"

#include <array>

#include "FileReading.h"
#include "PlistReader.h"
#include "SettingsFile.h"
#include "TextEncoding.h"

namespace torvane::ui {
namespace {

using platform::FileReadFailure;

struct FailureText {
    FileReadFailure failure;
    std::wstring_view text;
};

// Why a file could not be read at all, in the words of the core's reasons.
constexpr std::array<FailureText, 6> kFailureTexts{{
    {FileReadFailure::NotFound, L"找不到这个文件"},
    {FileReadFailure::Folder, L"这是一个文件夹，不是文件"},
    {FileReadFailure::AccessDenied, L"没有读取这个文件的权限"},
    {FileReadFailure::InUse, L"文件正被其他程序独占使用，无法读取"},
    {FileReadFailure::NotAFile, L"不是磁盘上的文件"},
    {FileReadFailure::Other, L"读取文件时出错（错误代码 %1）"},
}};

// Finds the table entry for the failure and puts the error code where %1 stands; for example,
// Other with code 5 gives the Other text with 5 in place of %1. A failure missing from the table
// yields an empty text.
std::wstring failureText(FileReadFailure failure, unsigned long errorCode) {
    for (const FailureText& entry : kFailureTexts) {
        if (entry.failure != failure) continue;
        std::wstring text(entry.text);
        const std::size_t mark = text.find(L"%1");
        if (mark != std::wstring::npos) text.replace(mark, 2, std::to_wstring(errorCode));
        return text;
    }
    return {};
}

// The box's parts.
constexpr std::wstring_view kRefusedHeading = L"以下文件未能打开，没有改变任何设置：";
constexpr std::wstring_view kNotesHeading = L"文件已打开。请注意：";
constexpr std::wstring_view kOthersNotesHeading = L"其他文件已打开。请注意：";
constexpr std::wstring_view kOthersTaken = L"其他文件已打开。";
constexpr std::wstring_view kNameSeparator = L"：";
constexpr std::wstring_view kMoreLines = L"……另有 %1 条未列出";
// A box stays on the screen: so many lines of each part, then a count.
constexpr std::size_t kListedLines = 15;

// Lists at most kListedLines lines, then one line counting the rest: with 18 lines, 15 are listed
// and the count line says 3.
void appendLines(std::wstring& text, const std::vector<std::wstring>& lines) {
    for (std::size_t i = 0; i < lines.size() && i < kListedLines; ++i) {
        text.append(L"\n").append(lines[i]);
    }
    if (lines.size() > kListedLines) {
        std::wstring more(kMoreLines);
        more.replace(more.find(L"%1"), 2, std::to_wstring(lines.size() - kListedLines));
        text.append(L"\n").append(more);
    }
}

std::wstring line(const std::wstring& name, const std::wstring& text) {
    return name + std::wstring(kNameSeparator) + text;
}

// A read failure or a refusal by the core returns before applySettingsChange, so only a taken file
// ever changes settings.
OpenedFile judged(const std::wstring& path, GeneratorSettings& settings) {
    OpenedFile opened;
    opened.name = fileNameOf(path);
    // One byte past the limit, so that the core sees a longer file as such.
    const platform::FileReadResult read = platform::readFileStart(path, kPlistMaxFileSize + 1);
    if (read.failure) {
        opened.refusal = failureText(*read.failure, read.errorCode);
        return opened;
    }
    const SettingsFileResult result = readSettingsFile(read.bytes);
    if (!result.kind) {
        opened.refusal = platform::utf8ToWide(result.refusalText);
        return opened;
    }
    opened.taken = true;
    for (const ReadNote& note : result.notes) {
        opened.notes.push_back(platform::utf8ToWide(note.text));
    }
    applySettingsChange(result.change, settings);
    return opened;
}

}  // namespace

// Cuts after the last backslash or slash. A path with neither comes back whole, and one ending in
// a separator gives an empty name.
std::wstring fileNameOf(std::wstring_view path) {
    const std::size_t cut = path.find_last_of(L"\\/");
    return std::wstring(cut == std::wstring_view::npos ? path : path.substr(cut + 1));
}

std::vector<OpenedFile> openSettingsFiles(const std::vector<std::wstring>& paths, GeneratorSettings& settings) {
    std::vector<OpenedFile> files;
    files.reserve(paths.size());
    for (const std::wstring& path : paths) {
        files.push_back(judged(path, settings));
    }
    return files;
}

bool anyTaken(const std::vector<OpenedFile>& files) {
    for (const OpenedFile& file : files) {
        if (file.taken) return true;
    }
    return false;
}

// Returns none when there is neither a refusal nor a note. The warning flag is set exactly when
// some file was refused.
std::optional<OpenReport> reportOf(const std::vector<OpenedFile>& files) {
    std::vector<std::wstring> refusals;
    std::vector<std::wstring> notes;
    for (const OpenedFile& file : files) {
        if (!file.taken) refusals.push_back(line(file.name, file.refusal));
        for (const std::wstring& note : file.notes) notes.push_back(line(file.name, note));
    }
    if (refusals.empty() && notes.empty()) {
        return std::nullopt;
    }
    OpenReport report{std::wstring(kOpenTitle), {}, !refusals.empty()};
    if (!refusals.empty()) {
        report.text.append(kRefusedHeading);
        appendLines(report.text, refusals);
    }
    // The second part appears only when some file was taken. With refusals too, it starts after a
    // blank line, with kOthersTaken when there are no notes and with the others' notes heading
    // otherwise. With no refusals there must be notes, since the early return has already ruled
    // out the empty case.
    if (anyTaken(files)) {
        if (!refusals.empty()) {
            report.text.append(L"\n\n").append(notes.empty() ? kOthersTaken : kOthersNotesHeading);
        } else {
            report.text.append(kNotesHeading);
        }
        appendLines(report.text, notes);
    }
    return report;
}

}  // namespace torvane::ui
