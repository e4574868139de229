/*
 * Checks the generator window that WindowFixture builds against layout figures kept apart from the
 * program's own creation code. It covers the window's size, centring, frame and icons, then each
 * control's place, class, style bits and font, whether it fits the client area, the up-downs'
 * places and ranges, the shown texts, where label text is drawn, the switch list's style and
 * column, and the stacking order of the children. Every test reads live window state through Win32
 * queries and compares it with the ExpectedLayout tables or the local kKinds table. Rows and
 * handles are looked up by ControlId through rowOf and control.
 */
#include <algorithm>
#include <vector>

#include "ExpectedLayout.h"
#include "LabelControl.h"
#include "LabelPicture.h"
#include "SleepFieldBoxes.h"
#include "WindowFixture.h"
#include "WindowGeometry.h"

namespace torvane::ui {
namespace {

using Layout = WindowFixture;
using testing::kExpectedPlaces;
using testing::rectInParent;

// Reads the class name into a zeroed 64-character buffer, so the result ends with a terminator
// even when the name is cut short.
std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// Return the raw style and extended-style bits, which the tests then mask.
LONG_PTR styleOf(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }
LONG_PTR exStyleOf(HWND window) { return GetWindowLongPtrW(window, GWL_EXSTYLE); }

TEST_F(Layout, WindowIsCentredFixedAndTitled) {
    HWND const main = window.handle();
    RECT outer{};
    GetWindowRect(main, &outer);
    const SIZE size = testing::kExpectedWindowSize;
    EXPECT_EQ(outer.right - outer.left, size.cx);
    EXPECT_EQ(outer.bottom - outer.top, size.cy);
    // The window is centred on the primary screen, with the leftover width halved and rounded
    // down: a 1920-wide screen and a 401-wide window give (1920-401)/2 = 759.
    EXPECT_EQ(outer.left, (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2);
    EXPECT_EQ(outer.top, (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2);

    const LONG_PTR style = styleOf(main);
    // WS_CAPTION is two bits (WS_BORDER | WS_DLGFRAME), so the masked value must equal it to show
    // that both bits are set; a truth test would pass with only one.
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    // With no thick frame and no minimize or maximize box, the window cannot be resized.
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(exStyleOf(main) & WS_EX_TOPMOST);
    EXPECT_EQ(GetMenu(main), nullptr);
    EXPECT_EQ(GetWindow(main, GW_OWNER), nullptr);
    // The three wide pieces join at compile time, so the version macro must expand to a wide
    // literal.
    EXPECT_EQ(platform::windowText(main), L"Torvane" TORVANE_VERSION_SHORT_WIDE L"byQuorvash");
}

TEST_F(Layout, IconsAreTheThirtyTwoAndSixteenPixelImages) {
    // Each icon the window reports through WM_GETICON is checked: the big one must be 32 by 32,
    // the small one 16 by 16, and both must have 32 bits per pixel.
    for (const auto& [which, size] : {std::pair{ICON_BIG, 32}, std::pair{ICON_SMALL, 16}}) {
        auto icon = reinterpret_cast<HICON>(SendMessageW(window.handle(), WM_GETICON, which, 0));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        // GetIconInfo hands back bitmaps that the caller owns, which is why each pass ends by
        // deleting the colour bitmap and the mask.
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour{};
        GetObjectW(info.hbmColor, sizeof(colour), &colour);
        EXPECT_EQ(colour.bmWidth, size);
        EXPECT_EQ(colour.bmHeight, size);
        EXPECT_EQ(colour.bmBitsPixel, 32);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

// What every control of a kind must be, written out apart from the program's
// own creation code.
struct KindExpectation {
    ControlKind kind;
    const wchar_t* className;
    LONG_PTR typeMask;  // the bits of `type` that must match exactly
    // The value that style & typeMask must equal; the label row has mask 0 and type 0, so its
    // style bits always pass.
    LONG_PTR type;
};
// For edit boxes the mask also covers ES_MULTILINE and ES_NOHIDESEL, so those two must be clear
// while centring and auto-scroll must be set.
const KindExpectation kKinds[] = {
    {ControlKind::CheckBox, L"Button", BS_TYPEMASK, BS_AUTOCHECKBOX},
    {ControlKind::RadioButton, L"Button", BS_TYPEMASK, BS_AUTORADIOBUTTON},
    {ControlKind::PushButton, L"Button", BS_TYPEMASK, BS_PUSHBUTTON},  // no default button
    {ControlKind::GroupBox, L"Button", BS_TYPEMASK, BS_GROUPBOX},
    {ControlKind::EditBox, L"Edit", ES_CENTER | ES_AUTOHSCROLL | ES_MULTILINE | ES_NOHIDESEL,
     ES_CENTER | ES_AUTOHSCROLL},
    {ControlKind::Label, kLabelClassName, 0, 0},
    {ControlKind::ListView, L"SysListView32", LVS_TYPEMASK, LVS_REPORT},
};

// A linear search that dereferences its result without checking it, so every kind the control
// table uses needs an entry in kKinds.
const KindExpectation& expectationOf(ControlKind kind) {
    return *std::find_if(std::begin(kKinds), std::end(kKinds),
                         [kind](const KindExpectation& e) { return e.kind == kind; });
}

// Places in the parent's client area, classes and style bits of every control.
TEST_F(Layout, EveryControlHasItsPlaceKindAndStyle) {
    // The equal counts let the loop below reach every table control, as long as each id appears in
    // kExpectedPlaces only once.
    ASSERT_EQ(kExpectedPlaces.size(), controlTable().size());
    for (const testing::ExpectedPlace& place : kExpectedPlaces) {
        const ControlRow& row = rowOf(place.id);
        SCOPED_TRACE(std::string(row.designerName));
        HWND const c = control(place.id);
        ASSERT_NE(c, nullptr);
        // Only the two radio buttons are children of the PanelDisplayGroup group box; every other
        // control's parent is the main window.
        const bool inTheGroupBox = place.id == ControlId::SingleRowRadio || place.id == ControlId::MultiRowRadio;
        EXPECT_EQ(GetParent(c), inTheGroupBox ? control(ControlId::PanelDisplayGroup) : window.handle());
        // The rectangle is in the parent's client coordinates, so the radio buttons are measured
        // from the group box.
        const RECT rect = rectInParent(c);
        EXPECT_EQ(rect.left, place.left);
        EXPECT_EQ(rect.top, place.top);
        EXPECT_EQ(rect.right - rect.left, place.width);
        EXPECT_EQ(rect.bottom - rect.top, place.height);

        const LONG_PTR style = styleOf(c);
        EXPECT_TRUE(style & WS_VISIBLE);
        EXPECT_TRUE(style & WS_CLIPSIBLINGS);
        // Radio buttons are left out: the platform moves WS_TABSTOP to the
        // checked one of a group, and the window's own focus order ignores it.
        if (row.kind != ControlKind::RadioButton) {
            // WS_TABSTOP must be set exactly when the control is one of the expected focus stops.
            EXPECT_EQ((style & WS_TABSTOP) != 0, testing::isExpectedFocusStop(place.id));
        }
        const KindExpectation& expected = expectationOf(row.kind);
        EXPECT_EQ(classOf(c), expected.className);
        EXPECT_EQ(style & expected.typeMask, expected.type);
        if (row.kind == ControlKind::EditBox) {
            EXPECT_FALSE(exStyleOf(c) & WS_EX_CLIENTEDGE);
            // One plain pixel of border at the sides; the text line in the middle.
            RECT client{};
            GetClientRect(c, &client);
            // The client area is two pixels narrower than the box, one border pixel on each side:
            // a 40-wide box has a 38-wide client area.
            EXPECT_EQ(client.right, place.width - 2);
            POINT origin{0, 0};
            MapWindowPoints(c, GetParent(c), &origin, 1);
            // These are the gaps above and below the client area. With top 100, height 20,
            // origin.y 103 and client.bottom 14, above is 3 and below is 120 - 117 = 3, which is
            // centred.
            const int above = origin.y - place.top;
            const int below = place.top + place.height - (origin.y + client.bottom);
            EXPECT_GE(above, 1);
            EXPECT_LE(std::abs(above - below), 1) << "text line centred";
        }
        if (row.kind != ControlKind::Label) {
            // Labels are skipped, since their class is the program's own; every other control must
            // use the stock DEFAULT_GUI_FONT.
            EXPECT_EQ(reinterpret_cast<HGDIOBJ>(SendMessageW(c, WM_GETFONT, 0, 0)),
                      GetStockObject(DEFAULT_GUI_FONT));
        }
    }
}

// Every control and up-down lies whole inside the window's client area. The
// one exception the layout has, the recommendation label reaching a pixel
// past the right edge, is allowed only as long as no text is cut there.
TEST_F(Layout, EveryControlLiesInsideTheClientArea) {
    RECT client{};
    GetClientRect(window.handle(), &client);
    // Each handle is paired with its table row so the trace can name it; an edit box's up-down
    // shares the row of its edit box.
    std::vector<std::pair<HWND, const ControlRow*>> children;
    for (const ControlRow& row : controlTable()) {
        children.emplace_back(control(row.id), &row);
        if (row.kind == ControlKind::EditBox) children.emplace_back(window.upDownOf(row.id), &row);
    }
    for (const auto& [child, row] : children) {
        SCOPED_TRACE(std::string(row->designerName) + (child == control(row->id) ? "" : " up-down"));
        const RECT rect = testing::rectIn(child, window.handle());
        EXPECT_GE(rect.left, client.left);
        EXPECT_GE(rect.top, client.top);
        EXPECT_LE(rect.bottom, client.bottom);
        // Only the right edge may be exceeded; any other overflow has already been reported above.
        if (rect.right <= client.right) continue;
        ASSERT_EQ(row->kind, ControlKind::Label) << "reaches " << rect.right - client.right << " px past the edge";
        const testing::LabelPicture picture = testing::pictureOf(child);
        // The ink box bounds the pixels that are not button-face colour, which is the drawn text.
        // ink.right is measured from the label's left edge, so adding rect.left places it in the
        // window.
        const testing::InkBox ink = picture.inkOtherThan(GetSysColor(COLOR_BTNFACE));
        EXPECT_LE(rect.left + ink.right, client.right) << "text cut at the right edge";
    }
}

TEST_F(Layout, RadioButtonsAndUpDownsSitWhereTheWindowShowsThem) {
    for (const testing::ExpectedWindowPlace& place : testing::kExpectedWindowPlaces) {
        SCOPED_TRACE(std::string(rowOf(place.id).designerName) + (place.upDown ? " up-down" : ""));
        // kExpectedWindowPlaces holds main-window client coordinates, so here the radio buttons
        // are measured from the window rather than from the group box.
        const RECT rect = testing::rectIn(place.upDown ? window.upDownOf(place.id) : control(place.id), window.handle());
        EXPECT_EQ(rect.left, place.left);
        EXPECT_EQ(rect.top, place.top);
        EXPECT_EQ(rect.right - rect.left, place.width);
        EXPECT_EQ(rect.bottom - rect.top, place.height);
    }
    for (const SleepFieldBox& field : kSleepFieldBoxes) {
        HWND const upDown = window.upDownOf(field.edit);
        EXPECT_EQ(classOf(upDown), L"msctls_updown32");
        EXPECT_FALSE(styleOf(upDown) & WS_BORDER);
        int low = -1, high = -1;
        // UDM_GETRANGE32 writes through both pointers; the starting values of -1 make a call that
        // wrote nothing fail the checks.
        SendMessageW(upDown, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
        EXPECT_EQ(low, 0);
        // The two hour fields range from 0 to 23 and the two minute fields from 0 to 59.
        EXPECT_EQ(high, field.edit == ControlId::SleepBeginHours || field.edit == ControlId::SleepEndHours ? 23 : 59);
    }
}

// Texts written out here rather than taken from the control table, so a
// wrong character there shows.
TEST_F(Layout, ControlsShowTheirChineseTexts) {
    const std::pair<ControlId, const wchar_t*> texts[] = {
        {ControlId::RecommendationLabel, L"推荐在面板中搭配开关插件一起使用\r\n可添加源安装:\r\nexample.com/repo/"},
        {ControlId::BatteryCalloutLabel, L"电池呼出"},
        {ControlId::BatteryCalloutBox, L"选择框"},
        {ControlId::MultiRowRadio, L"多行显示"},
        {ControlId::SingleRowRadio, L"单行显示"},
        {ControlId::ListMark1, L"——"},
        {ControlId::TimedBackgroundCleanupBox, L"选择框"},
        {ControlId::TimedBackgroundCleanupLabel, L"定时清理后台"},
        {ControlId::LockScreen3GTo2GBox, L"选择框"},
        {ControlId::LockScreen3GTo2GLabel, L"锁屏3G切换2G"},
        {ControlId::SleepToLabel, L"到"},
        {ControlId::TimedSleepLabel, L"定时睡眠"},
        {ControlId::TimedSleepBox, L"选择框"},
        {ControlId::CreditLabel, L"Quorvash倾情奉献 quorvash@example.com 2013.3.15"},
        {ControlId::MoveUpButton, L"↑"},
        {ControlId::MoveDownButton, L"↓"},
        {ControlId::GenerateButton, L"生成配置文件"},
        {ControlId::ListMark2, L"——"},
        {ControlId::ListMark3, L"——"},
        {ControlId::TimedActionsGroup, L"IntelligenceSetting.plist"},
        {ControlId::ListMark4, L"——"},
        {ControlId::SwitchOrderGroup, L"PanelOrder.plist"},
        {ControlId::ShowTaskBarLabel, L"显示任务栏"},
        {ControlId::ShowTaskBarBox, L"选择框"},
        {ControlId::PanelDisplayGroup, L"PanelSetting.plist"},
    };
    for (const auto& [id, text] : texts) {
        EXPECT_EQ(textOf(id), text) << rowOf(id).designerName;
    }
    // Comparing by code point as well means a look-alike dash in the literal above cannot pass
    // both checks.
    EXPECT_EQ(textOf(ControlId::ListMark1), std::wstring(2, L'\u2014'));
}

// Where a label's text lands: the one-line labels start at the left edge and
// sit in the middle vertically; the two wrapped ones are centred across and
// start at the top.
TEST_F(Layout, LabelsPlaceTheirTextByTheirFormat) {
    for (const ControlRow& row : controlTable()) {
        if (row.kind != ControlKind::Label) continue;
        SCOPED_TRACE(std::string(row.designerName));
        const testing::LabelPicture picture = testing::pictureOf(control(row.id));
        const testing::InkBox ink = picture.inkOtherThan(GetSysColor(COLOR_BTNFACE));
        ASSERT_FALSE(ink.empty()) << "no text drawn";
        // Only these two labels wrap their text; every other label is treated as a single line.
        const bool wrapped = row.id == ControlId::RecommendationLabel || row.id == ControlId::CreditLabel;
        if (wrapped) {
            // Wrapped text starts within 2 px of the top, its side margins differ by at most 3 px,
            // and its ink is taller than one line.
            EXPECT_LE(ink.top, 2);
            EXPECT_LE(std::abs(ink.left - (picture.width - ink.right)), 3) << "centred across";
            EXPECT_GT(ink.bottom - ink.top, picture.lineHeight) << "more than one line";
        } else {
            // Single-line text starts within 1 px of the left edge, and its top and bottom margins
            // differ by at most 3 px.
            EXPECT_LE(ink.left, 1);
            EXPECT_LE(std::abs(ink.top - (picture.height - ink.bottom)), 3) << "centred vertically";
            EXPECT_LE(ink.bottom - ink.top, picture.lineHeight) << "one line";
        }
    }
}

TEST_F(Layout, SwitchListIsAHeaderlessSingleSelectionReportWithGridLines) {
    HWND const list = control(ControlId::SwitchList);
    const LONG_PTR style = styleOf(list);
    EXPECT_EQ(style & LVS_TYPEMASK, LVS_REPORT);
    EXPECT_TRUE(style & LVS_NOCOLUMNHEADER);
    EXPECT_TRUE(style & LVS_SINGLESEL);
    // None of these list styles may be set.
    EXPECT_FALSE(style & (LVS_SHOWSELALWAYS | LVS_EDITLABELS | LVS_SORTASCENDING | LVS_SORTDESCENDING));
    EXPECT_TRUE(exStyleOf(list) & WS_EX_CLIENTEDGE);
    const LRESULT extended = SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
    // Both extended bits must be set; other bits may be present, except the ones excluded on the
    // next line.
    EXPECT_EQ(extended & (LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES), LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    EXPECT_FALSE(extended & (LVS_EX_CHECKBOXES | LVS_EX_TRACKSELECT));

    wchar_t title[16] = {};
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH | LVCF_TEXT | LVCF_FMT;
    column.pszText = title;
    column.cchTextMax = 16;
    // LVM_GETCOLUMNW returns nonzero only for a column that exists; the same call on index 1 must
    // fail, which shows there is just one column.
    ASSERT_TRUE(SendMessageW(list, LVM_GETCOLUMNW, 0, reinterpret_cast<LPARAM>(&column)));
    EXPECT_EQ(column.cx, testing::kExpectedColumnWidth);
    EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_LEFT);
    EXPECT_EQ(std::wstring(title), L"名称");
    EXPECT_FALSE(SendMessageW(list, LVM_GETCOLUMNW, 1, reinterpret_cast<LPARAM>(&column))) << "one column only";
}

// Among the window's children the table order is the stacking order, each
// up-down directly below its edit box; the radio buttons stack in the group box.
TEST_F(Layout, StackingFollowsTheTable) {
    std::vector<HWND> expected;
    for (const ControlRow& spec : controlTable()) {
        // Rows with a parent are skipped because they are not direct children of the main window.
        if (spec.parent) continue;
        expected.push_back(control(spec.id));
        if (spec.kind == ControlKind::EditBox) expected.push_back(window.upDownOf(spec.id));
    }
    std::vector<HWND> actual;
    // GW_CHILD gives the topmost child and GW_HWNDNEXT walks downward, so actual lists the
    // children from top to bottom.
    for (HWND c = GetWindow(window.handle(), GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) {
        actual.push_back(c);
    }
    EXPECT_EQ(actual, expected);

    HWND const group = control(ControlId::PanelDisplayGroup);
    // Inside the group box, MultiRowRadio must be on top and SingleRowRadio must follow it as the
    // last child.
    EXPECT_EQ(GetWindow(group, GW_CHILD), control(ControlId::MultiRowRadio));
    EXPECT_EQ(GetWindow(control(ControlId::MultiRowRadio), GW_HWNDNEXT), control(ControlId::SingleRowRadio));
    EXPECT_EQ(GetWindow(control(ControlId::SingleRowRadio), GW_HWNDNEXT), nullptr);
}

}  // namespace
}  // namespace torvane::ui
