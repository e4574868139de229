#pragma once

#include <string>

namespace torvane::testing {

// The outcome box as the user reads it, written out apart from the program's
// own texts.
inline const std::wstring kOutcomeTitleText = L"信息";
inline const std::wstring kSuccessText =
    L"文件生成成功\r\n请将生成的plist文件拷贝至/var/mobile/Library/kBatteryDoctorPro";
inline const std::wstring kFailureText = L"文件生成失败，请联系作者";

}  // namespace torvane::testing
