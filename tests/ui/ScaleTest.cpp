// The layout at the display scale the test runs at (96 DPI in the plain run;
// 120 and 144 in the runs that set the scale first, which also name it in
// TORVANE_EXPECTED_DPI): every place and size is the 96-DPI one scaled.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ExpectedLayout.h"
#include "LabelPicture.h"
#include "SleepFieldBoxes.h"
#include "WindowFixture.h"
#include "WindowGeometry.h"

namespace torvane::ui {
namespace {

using testing::rectInParent;
using testing::scaledTo;

void expectRect(const RECT& actual, int left, int top, int width, int height) {
    EXPECT_EQ(actual.left, left);
    EXPECT_EQ(actual.top, top);
    EXPECT_EQ(actual.right - actual.left, width);
    EXPECT_EQ(actual.bottom - actual.top, height);
}

// The frame and title bar a window of the program's style has at a DPI.
RECT frameAt(int dpi) {
    using Adjust = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    const auto adjust = reinterpret_cast<Adjust>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT frame{0, 0, 0, 0};
    if (adjust != nullptr) adjust(&frame, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, FALSE, 0, static_cast<UINT>(dpi));
    return frame;
}

// The client area the window must have at a DPI: the one a 333 x 394
// window has at 96 DPI, scaled.
SIZE wantedClientAt(int dpi) {
    const RECT frame96 = frameAt(96);
    const SIZE outer = testing::kExpectedWindowSize;
    return {scaledTo(dpi, outer.cx - (frame96.right - frame96.left)),
            scaledTo(dpi, outer.cy - (frame96.bottom - frame96.top))};
}

class Scale : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) return;
        dpi = window.dpi();
        if (const char* const expected = std::getenv("TORVANE_EXPECTED_DPI")) {
            ASSERT_EQ(dpi, std::atoi(expected)) << "the display scale was not set for this run";
        }
        std::printf("[ figures  ] laid out for %d DPI\n", dpi);
    }

    // Every control and up-down where the 96-DPI layout, scaled, puts it.
    void expectLayoutAt(int at) {
        for (const testing::ExpectedPlace& place : testing::kExpectedPlaces) {
            SCOPED_TRACE(std::string(rowOf(place.id).designerName));
            expectRect(rectInParent(control(place.id)), scaledTo(at, place.left), scaledTo(at, place.top),
                       scaledTo(at, place.width), scaledTo(at, place.height));
        }
        for (const testing::ExpectedWindowPlace& place : testing::kExpectedWindowPlaces) {
            if (!place.upDown) continue;  // the radio buttons are checked in their group box above
            SCOPED_TRACE(std::string(rowOf(place.id).designerName) + " up-down");
            expectRect(rectInParent(window.upDownOf(place.id)), scaledTo(at, place.left), scaledTo(at, place.top),
                       scaledTo(at, place.width), scaledTo(at, place.height));
        }
        EXPECT_EQ(SendMessageW(control(ControlId::SwitchList), LVM_GETCOLUMNWIDTH, 0, 0),
                  scaledTo(at, testing::kExpectedColumnWidth));
    }

    int dpi = 96;
};

TEST_F(Scale, EveryControlIsTheNinetySixDpiOneScaled) { expectLayoutAt(dpi); }

TEST_F(Scale, ClientAreaIsScaledAndTheWindowCentred) {
    ASSERT_LT(frameAt(96).top, 0) << "no frame metrics for 96 DPI";
    RECT client{};
    GetClientRect(window.handle(), &client);
    EXPECT_EQ(client.right, wantedClientAt(dpi).cx);
    EXPECT_EQ(client.bottom, wantedClientAt(dpi).cy);

    RECT outer{};
    GetWindowRect(window.handle(), &outer);
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - (outer.right - outer.left)) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - (outer.bottom - outer.top)) / 2);
}

// The default GUI font's LOGFONT at a DPI.
platform::UniqueGdiObject defaultFontAt(int dpi) {
    LOGFONTW font{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
    const platform::WindowDcScope screen(nullptr, false);
    font.lfHeight = MulDiv(font.lfHeight, dpi, GetDeviceCaps(screen.dc(), LOGPIXELSY));
    return platform::UniqueGdiObject(CreateFontIndirectW(&font));
}

int textWidth(HFONT font, const std::wstring& text) {
    const platform::WindowDcScope screen(nullptr, false);
    const platform::SelectionScope selected(screen.dc(), font);
    SIZE extent{};
    GetTextExtentPoint32W(screen.dc(), text.c_str(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}

// Every one-line caption that fits its label at 96 DPI fits it here too,
// in the window's own font.
TEST_F(Scale, CaptionsThatFitAtNinetySixDpiStillFit) {
    const platform::UniqueGdiObject at96 = defaultFontAt(96);
    LOGFONTW used{};
    GetObjectW(window.font(), sizeof(used), &used);
    LOGFONTW stock{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(stock), &stock);
    const platform::WindowDcScope screen(nullptr, false);
    EXPECT_EQ(used.lfHeight, MulDiv(stock.lfHeight, dpi, GetDeviceCaps(screen.dc(), LOGPIXELSY)));

    int oneLineLabels = 0;
    for (const ControlRow& row : controlTable()) {
        if (row.kind != ControlKind::Label || row.id == ControlId::RecommendationLabel ||
            row.id == ControlId::CreditLabel) {
            continue;
        }
        ++oneLineLabels;
        const std::wstring text(row.text);
        const int labelWidth = testing::expectedPlaceOf(row.id).width;
        const bool fitsAt96 = textWidth(static_cast<HFONT>(at96.get()), text) <= labelWidth;
        const int width = textWidth(window.font(), text);
        std::printf("[ figures  ] %s: %d of %d px at %d DPI%s\n", std::string(row.designerName).c_str(), width,
                    scaledTo(dpi, labelWidth), dpi, fitsAt96 ? "" : " (wider than its label at 96 DPI too)");
        if (fitsAt96) {
            EXPECT_LE(width, scaledTo(dpi, labelWidth)) << row.designerName;
        }
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(control(row.id), WM_GETFONT, 0, 0)), window.font());
    }
    EXPECT_EQ(oneLineLabels, 10);
}

TEST_F(Scale, IconsAreLoadedAtTheSizesTheScaleAsksFor) {
    using ForDpi = int(WINAPI*)(int, UINT);
    const auto forDpi = reinterpret_cast<ForDpi>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetSystemMetricsForDpi")));
    for (const auto& [which, metric] : {std::pair{ICON_BIG, SM_CXICON}, std::pair{ICON_SMALL, SM_CXSMICON}}) {
        const int expected = forDpi != nullptr ? forDpi(metric, static_cast<UINT>(dpi)) : GetSystemMetrics(metric);
        auto icon = reinterpret_cast<HICON>(SendMessageW(window.handle(), WM_GETICON, which, 0));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        const platform::UniqueGdiObject colour(info.hbmColor), mask(info.hbmMask);
        BITMAP bitmap{};
        GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
        EXPECT_EQ(bitmap.bmWidth, expected);
        EXPECT_EQ(bitmap.bmHeight, expected);
    }
}

// The icon carries an image for each scale from 100 % to 200 % and the
// shell's largest view: no size has to be stretched from another.
TEST(Icon, HoldsAnImageForEveryCommonScale) {
#pragma pack(push, 2)
    struct GroupEntry {
        BYTE width, height, colours, reserved;
        WORD planes, bitCount;
        DWORD bytes;
        WORD id;
    };
#pragma pack(pop)
    HMODULE const module = GetModuleHandleW(nullptr);
    HRSRC const found = FindResourceW(module, L"DEFAULT_ICON", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
    ASSERT_NE(found, nullptr);
    const auto* const group = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    ASSERT_NE(group, nullptr);
    const WORD count = *reinterpret_cast<const WORD*>(group + 4);
    std::vector<int> sizes;
    for (WORD i = 0; i < count; ++i) {
        const auto* const entry = reinterpret_cast<const GroupEntry*>(group + 6 + i * sizeof(GroupEntry));
        sizes.push_back(entry->width == 0 ? 256 : entry->width);
        EXPECT_EQ(entry->bitCount, 32);
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 256}));
}

// The window dragged to a monitor of another scale, told so by hand here.
// The rectangle Windows suggests is the window's outer rectangle at the new
// scale as Windows works it out; where the frame does not scale with the
// window (Windows 8.1 and 10 before 1607 run the window per-monitor v1),
// that leaves the client area short, or too tall the other way. The window
// takes the suggested top-left and makes its client area exactly the
// layout's, whatever the suggestion's size.
TEST_F(Scale, MovedToAnotherScaleItLaysItselfOutAnew) {
    struct Case {
        const char* what;
        int from;
        int to;
        int heightError;  // the suggestion's height minus the right one
    };
    const Case cases[] = {
        {"96 to 144, exact", 96, 144, 0},   {"96 to 144, 12 px short", 96, 144, -12},
        {"96 to 144, 12 px tall", 96, 144, 12}, {"144 to 96, exact", 144, 96, 0},
        {"144 to 96, 12 px short", 144, 96, -12}, {"144 to 96, 12 px tall", 144, 96, 12},
    };
    // The outer rectangle of the wanted client area at `at`, at a top-left.
    const auto exactSuggestion = [](int at, POINT topLeft) {
        const RECT frame = frameAt(at);
        const SIZE client = wantedClientAt(at);
        return RECT{topLeft.x, topLeft.y, topLeft.x + client.cx + (frame.right - frame.left),
                    topLeft.y + client.cy + (frame.bottom - frame.top)};
    };
    const auto tellDpiChanged = [&](int to, const RECT& suggested) {
        SendMessageW(window.handle(), WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&suggested));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (window.dpi() != c.from) tellDpiChanged(c.from, exactSuggestion(c.from, {20, 10}));
        ASSERT_EQ(window.dpi(), c.from);
        RECT suggested = exactSuggestion(c.to, {40, 30});
        suggested.bottom += c.heightError;
        tellDpiChanged(c.to, suggested);
        EXPECT_EQ(window.dpi(), c.to);

        RECT client{};
        GetClientRect(window.handle(), &client);
        EXPECT_EQ(client.right, wantedClientAt(c.to).cx);
        EXPECT_EQ(client.bottom, wantedClientAt(c.to).cy);
        RECT outer{};
        GetWindowRect(window.handle(), &outer);
        EXPECT_EQ(outer.left, suggested.left);
        EXPECT_EQ(outer.top, suggested.top);
        expectLayoutAt(c.to);
    }
}

// After a change of scale the font, the icons and the sleep fields' text
// lines follow as well.
TEST_F(Scale, MovedToAnotherScaleItsFontAndFieldsFollow) {
    const int other = dpi == 144 ? 96 : 144;
    const RECT suggested{40, 30, 40 + scaledTo(other, 333), 30 + scaledTo(other, 394)};
    SendMessageW(window.handle(), WM_DPICHANGED, MAKEWPARAM(other, other), reinterpret_cast<LPARAM>(&suggested));
    ASSERT_EQ(window.dpi(), other);
    LOGFONTW used{}, stock{};
    GetObjectW(window.font(), sizeof(used), &used);
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(stock), &stock);
    const platform::WindowDcScope screen(nullptr, false);
    EXPECT_EQ(used.lfHeight, MulDiv(stock.lfHeight, other, GetDeviceCaps(screen.dc(), LOGPIXELSY)));
    for (const ControlRow& row : controlTable()) {
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(control(row.id), WM_GETFONT, 0, 0)), window.font())
            << row.designerName;
    }
    // The edit boxes keep their text line centred in the new height.
    for (const SleepFieldBox& field : kSleepFieldBoxes) {
        RECT client{};
        GetClientRect(control(field.edit), &client);
        POINT origin{0, 0};
        MapWindowPoints(control(field.edit), window.handle(), &origin, 1);
        const RECT box = rectInParent(control(field.edit));
        EXPECT_LE(std::abs((origin.y - box.top) - (box.bottom - origin.y - client.bottom)), 1);
    }
}

}  // namespace
}  // namespace torvane::ui
