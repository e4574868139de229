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
    virtual void showMessage(const Text& title, const Text& message) = 0;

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

// The message box texts, GBK.
inline constexpr std::string_view kOutcomeTitle = "\xD0\xC5\xCF\xA2";  // 信息
// 文件生成成功\r\n请将生成的plist文件拷贝至/var/mobile/Library/kBatteryDoctorPro
inline constexpr std::string_view kSuccessMessage =
    "\xCE\xC4\xBC\xFE\xC9\xFA\xB3\xC9\xB3\xC9\xB9\xA6\r\n"
    "\xC7\xEB\xBD\xAB\xC9\xFA\xB3\xC9\xB5\xC4"
    "plist"
    "\xCE\xC4\xBC\xFE\xBF\xBD\xB1\xB4\xD6\xC1"
    "/var/mobile/Library/kBatteryDoctorPro";
// 文件生成失败，请联系作者
inline constexpr std::string_view kFailureMessage =
    "\xCE\xC4\xBC\xFE\xC9\xFA\xB3\xC9\xCA\xA7\xB0\xDC\xA3\xAC\xC7\xEB\xC1\xAA\xCF\xB5\xD7\xF7\xD5\xDF";

}  // namespace torvane
