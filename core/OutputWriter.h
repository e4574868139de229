#pragma once

#include <string_view>

#include "DocumentSet.h"
#include "Text.h"

namespace torvane {

// The platform operations the writer needs. Every operation that can fail
// reports it as a result.
class OutputPlatform {
public:
    virtual ~OutputPlatform() = default;

    // Creates the named file next to the executable, or replaces an existing
    // one whole, with exactly these bytes. False when the file could not be
    // opened for replacing, written whole or closed; a file whose write
    // failed is still closed and may hold part of the bytes.
    virtual bool replaceFile(std::string_view fileName, std::string_view bytes) = 0;
    // An information box with a single OK button; returns once dismissed.
    // Both texts are UTF-8.
    virtual void showMessage(std::string_view title, std::string_view message) = 0;

protected:
    OutputPlatform() = default;
    OutputPlatform(const OutputPlatform&) = default;
    OutputPlatform& operator=(const OutputPlatform&) = default;
};

// Writes the documents in order and stops at the first file that fails;
// nothing written before it is undone and the files after it are not
// touched. Then tells the user in one message whether all of them were
// written, and returns that.
bool writeDocuments(const DocumentSet& documents, OutputPlatform& platform);

// The one message box of a run: success or failure.
void reportOutcome(bool success, OutputPlatform& platform);

// The message box texts. Unlike the switch labels and the sleep texts they
// never reach a file, only the screen, so they are kept as UTF-8.
inline constexpr std::string_view kOutcomeTitle = u8"信息";
inline constexpr std::string_view kSuccessMessage =
    u8"文件生成成功\r\n请将生成的plist文件拷贝至/var/mobile/Library/kBatteryDoctorPro";
inline constexpr std::string_view kFailureMessage = u8"文件生成失败，请联系作者";

}  // namespace torvane
