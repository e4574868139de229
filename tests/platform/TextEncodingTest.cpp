#include <gtest/gtest.h>

#include <string>

#include "TextEncoding.h"

namespace torvane::platform {
namespace {

struct GbkCase {
    const char* gbk;
    const wchar_t* wide;
};

TEST(TextEncoding, ConvertsGbkBothWaysWithCodePage936) {
    const GbkCase cases[] = {
        {"", L""},
        {"PanelOrder.plist", L"PanelOrder.plist"},
        {"\xD0\xC5\xCF\xA2", L"\u4FE1\u606F"},                    // 信息
        {"\xA1\xFC\xA1\xFD", L"\u2191\u2193"},                    // ↑↓
        {"\xA1\xAA\xA1\xAA", L"\u2014\u2014"},                    // ——
        {"\xCB\xF8\xC6\xC1" "3G", L"\u9501\u5C4F" L"3G"},         // 锁屏3G
        {"a\r\nb", L"a\r\nb"},
    };
    for (const GbkCase& c : cases) {
        EXPECT_EQ(gbkToWide(c.gbk), c.wide) << c.gbk;
        EXPECT_EQ(wideToGbk(c.wide), c.gbk) << c.gbk;
    }
}

// Each UTF-16 unit that code page 936 lacks becomes one "?": both halves of
// a character beyond the BMP, and a lone half.
TEST(TextEncoding, CharacterOutsideGbkBecomesAReplacement) {
    EXPECT_EQ(wideToGbk(L"a\U0001F600b"), "a??b");
    EXPECT_EQ(wideToGbk(std::wstring{L'1', wchar_t{0xD800}, L'2'}), "1?2");
}

TEST(TextEncoding, Utf8TextsReachTheScreenAsTheyAre) {
    EXPECT_EQ(utf8ToWide(""), L"");
    EXPECT_EQ(utf8ToWide(u8"信息"), L"\u4FE1\u606F");
    EXPECT_EQ(utf8ToWide(u8"成功\r\n/var"), L"\u6210\u529F\r\n/var");
}

}  // namespace
}  // namespace torvane::platform
