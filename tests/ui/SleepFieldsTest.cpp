#include <climits>

#include "Clipboard.h"
#include "SleepFields.h"
#include "WindowFixture.h"

namespace torvane::ui {
namespace {

using SleepFields = WindowFixture;

TEST_F(SleepFields, SleepBoxEnablesAndDisablesAllFourWithTheirUpDowns) {
    ASSERT_TRUE(enableSleepFields());
    for (const SleepFieldRange& field : kSleepFieldRanges) {
        EXPECT_TRUE(IsWindowEnabled(control(field.edit)));
        EXPECT_TRUE(IsWindowEnabled(window.upDownOf(field.edit)));
    }
    testing::pressKey(VK_SPACE);
    ASSERT_TRUE(waitFor([&] { return !isChecked(ControlId::TimedSleepBox); }));
    for (const SleepFieldRange& field : kSleepFieldRanges) {
        EXPECT_FALSE(IsWindowEnabled(control(field.edit)));
        EXPECT_FALSE(IsWindowEnabled(window.upDownOf(field.edit)));
    }
    EXPECT_EQ(textOf(ControlId::SleepBeginHours), L"0");
    EXPECT_EQ(textOf(ControlId::SleepEndHours), L"6");
}

TEST_F(SleepFields, TypingKeepsOnlyDigitsMinusAndControlCharacters) {
    ASSERT_TRUE(enableSleepFields());
    HWND const edit = control(ControlId::SleepBeginMinutes);
    ASSERT_TRUE(focusOn(ControlId::SleepBeginMinutes));
    SetWindowTextW(edit, L"");
    testing::typeText(L"1a.5");
    ASSERT_TRUE(waitFor([&] { return textOf(ControlId::SleepBeginMinutes) == L"15"; })) << "got " << ::testing::PrintToString(textOf(ControlId::SleepBeginMinutes));

    SendMessageW(edit, EM_SETSEL, 1, 1);
    testing::typeText(L"-\u4E2D\uFF11x");  // a minus between the digits; a CJK and a full-width digit are dropped
    testing::pressKey(VK_END);
    testing::typeText(L"-");
    ASSERT_TRUE(waitFor([&] { return textOf(ControlId::SleepBeginMinutes) == L"1-5-"; }));

    testing::pressKey(VK_BACK);
    ASSERT_TRUE(waitFor([&] { return textOf(ControlId::SleepBeginMinutes) == L"1-5"; })) << "Backspace still edits";
}

TEST_F(SleepFields, PastedTextIsNotFiltered) {
    ASSERT_TRUE(enableSleepFields());
    HWND const edit = control(ControlId::SleepBeginHours);
    SetWindowTextW(edit, L"");
    ASSERT_TRUE(testing::copyToClipboard(window.handle(), L"ab"));

    SendMessageW(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(textOf(ControlId::SleepBeginHours), L"ab");
}

struct StepCase {
    ControlId edit;
    const wchar_t* before;
    bool up;
    const wchar_t* after;
};

// Clicks on the arrows of the real up-down buttons; the new value comes from
// the edit box's text alone.
TEST_F(SleepFields, UpDownArrowsStepTheTextAndWrap) {
    const StepCase cases[] = {
        {ControlId::SleepBeginMinutes, L"59", true, L"0"},  {ControlId::SleepBeginMinutes, L"0", false, L"59"},
        {ControlId::SleepBeginHours, L"23", true, L"0"},  {ControlId::SleepBeginHours, L"0", false, L"23"},
        {ControlId::SleepEndMinutes, L"75", true, L"0"},  {ControlId::SleepEndMinutes, L"75", false, L"59"},
        {ControlId::SleepBeginMinutes, L"-3", true, L"0"},  {ControlId::SleepBeginMinutes, L"-3", false, L"59"},
        {ControlId::SleepEndHours, L"ab", true, L"1"},  {ControlId::SleepEndHours, L"ab", false, L"23"},
        {ControlId::SleepBeginMinutes, L"", true, L"1"},    {ControlId::SleepEndHours, L"6", true, L"7"},
        {ControlId::SleepEndMinutes, L" +12x", false, L"11"},
        // Onto an end of the range, which is still inside it.
        {ControlId::SleepBeginMinutes, L"58", true, L"59"}, {ControlId::SleepBeginHours, L"22", true, L"23"},
        {ControlId::SleepEndMinutes, L"1", false, L"0"},
    };
    ASSERT_TRUE(enableSleepFields());
    for (const StepCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.before)) + (c.up ? " up" : " down"));
        HWND const edit = control(c.edit);
        HWND const upDown = window.upDownOf(c.edit);
        SetWindowTextW(edit, c.before);
        ASSERT_TRUE(focusOn(ControlId::TimedSleepBox));
        RECT area{};
        GetClientRect(upDown, &area);
        const POINT arrow = testing::screenPointOf(upDown, area.right / 2, c.up ? area.bottom / 4 : area.bottom * 3 / 4);
        ASSERT_TRUE(clickAt(arrow));
        ASSERT_TRUE(waitFor([&] { return textOf(c.edit) == c.after; })) << "got " << ::testing::PrintToString(textOf(c.edit));
        EXPECT_EQ(GetFocus(), edit);
        DWORD start = 1, end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, wcslen(c.after)) << "the whole text is selected";
    }
}

// The up-downs' own position stays in the middle of their range, before
// and after steps in either direction, so that neither arrow ever stands at
// an end of the range and stops sending steps.
TEST_F(SleepFields, UpDownsRestInTheMiddleOfTheirRange) {
    ASSERT_TRUE(enableSleepFields());
    for (const SleepFieldRange& field : kSleepFieldRanges) {
        HWND const upDown = window.upDownOf(field.edit);
        const int middle = (field.minimum + field.maximum) / 2;
        EXPECT_EQ(SendMessageW(upDown, UDM_GETPOS32, 0, 0), middle);
        RECT area{};
        GetClientRect(upDown, &area);
        for (const bool up : {true, true, false}) {
            ASSERT_TRUE(clickAt(testing::screenPointOf(upDown, area.right / 2, up ? area.bottom / 4 : area.bottom * 3 / 4)));
            settle();
            EXPECT_EQ(SendMessageW(upDown, UDM_GETPOS32, 0, 0), middle) << rowOf(field.edit).designerName;
        }
    }
}

TEST_F(SleepFields, DisabledBoxIgnoresAStep) {
    stepSleepField(control(ControlId::SleepEndHours), kSleepFieldRanges[2], true);
    EXPECT_EQ(textOf(ControlId::SleepEndHours), L"6");
    EXPECT_EQ(GetFocus(), control(ControlId::ShowTaskBarBox));
}

TEST(LeadingInteger, ReadsLikeAtoi) {
    const std::pair<const wchar_t*, int> cases[] = {
        {L"", 0},       {L"ab", 0},        {L"-", 0},          {L"17", 17},
        {L"  \t42", 42}, {L"+8", 8},        {L"-3", -3},        {L"12ab34", 12},
        {L"1 2", 1},    {L"--1", 0},       {L"\uFF11", 0},     {L"99999999999999", INT_MAX},
        {L"-99999999999999", INT_MIN},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(leadingInteger(text), value) << ::testing::PrintToString(std::wstring(text));
    }
}

TEST(SteppedValue, ExtremeTextsWrapWithoutOverflow) {
    const SleepFieldRange minutes{ControlId::SleepBeginMinutes, 0, 59};
    EXPECT_EQ(steppedValue(L"99999999999999", minutes, true), 0);
    EXPECT_EQ(steppedValue(L"-99999999999999", minutes, false), 59);
    EXPECT_EQ(steppedValue(L"30", minutes, false), 29);
}

}  // namespace
}  // namespace torvane::ui
