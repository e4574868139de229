/*
 * Converts between UTF-16 and GBK or UTF-8 with the Windows conversion calls, each in two passes:
 * one learns the length, one fills a string of exactly that size. Empty input, input longer than
 * an int can count and input the system refuses all give an empty result.
 */
#include "TextEncoding.h"

#include <windows.h>

#include <climits>

namespace torvane::platform {

namespace {

std::wstring toWide(unsigned codePage, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) {
        return {};
    }
    const int length = static_cast<int>(bytes.size());
    // A null buffer and zero size ask only for the length; the input length is explicit, so no
    // terminator is counted.
    const int needed = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    if (needed <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), length, wide.data(), needed);
    return wide;
}

}  // namespace

std::wstring gbkToWide(std::string_view gbk) { return toWide(kGbkCodePage, gbk); }

std::wstring utf8ToWide(std::string_view utf8) { return toWide(CP_UTF8, utf8); }

Text wideToGbk(std::wstring_view wide) {
    if (wide.empty() || wide.size() > INT_MAX) {
        return {};
    }
    const int length = static_cast<int>(wide.size());
    const int needed =
        WideCharToMultiByte(kGbkCodePage, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) {
        return {};
    }
    Text gbk(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(kGbkCodePage, 0, wide.data(), length, gbk.data(), needed, nullptr,
                        nullptr);
    return gbk;
}

}  // namespace torvane::platform
