/*
 * Drives the real main window's four sleep fields with the keyboard, the clipboard and real mouse
 * clicks on their up-down buttons, checking that they are enabled, how typed characters are
 * filtered, how the arrows step the text, and where the up-downs rest. Each test starts from the
 * fixture's window with the focus on its first stop, and most tick the timed sleep box first with
 * enableSleepFields, because the fields start disabled. The stepping test takes its cases from the
 * shared case file, finding each case's edit box through its setting name in kSleepFields.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Clipboard.h"
#include "SleepFieldBoxes.h"
#include "SleepFieldCases.h"
#include "WindowFixture.h"

namespace torvane::ui {
namespace {

using SleepFields = WindowFixture;

TEST_F(SleepFields, SleepBoxEnablesAndDisablesAllFourWithTheirUpDowns) {
    ASSERT_TRUE(enableSleepFields());
    for (const SleepFieldBox& field : kSleepFieldBoxes) {
        EXPECT_TRUE(IsWindowEnabled(control(field.edit)));
        EXPECT_TRUE(IsWindowEnabled(window.upDownOf(field.edit)));
    }
    // enableSleepFields leaves the focus on the timed sleep box, so Space unticks it again.
    testing::pressKey(VK_SPACE);
    ASSERT_TRUE(waitFor([&] { return !isChecked(ControlId::TimedSleepBox); }));
    for (const SleepFieldBox& field : kSleepFieldBoxes) {
        EXPECT_FALSE(IsWindowEnabled(control(field.edit)));
        EXPECT_FALSE(IsWindowEnabled(window.upDownOf(field.edit)));
    }
    // Disabling leaves the fields' text as it was: the begin hours still read 0 and the end hours
    // 6.
    EXPECT_EQ(textOf(ControlId::SleepBeginHours), L"0");
    EXPECT_EQ(textOf(ControlId::SleepEndHours), L"6");
}

TEST_F(SleepFields, TypingKeepsOnlyDigitsMinusAndControlCharacters) {
    ASSERT_TRUE(enableSleepFields());
    HWND const edit = control(ControlId::SleepBeginMinutes);
    ASSERT_TRUE(focusOn(ControlId::SleepBeginMinutes));
    SetWindowTextW(edit, L"");
    // The letter and the dot are dropped as they are typed, so "1a.5" arrives as "15".
    testing::typeText(L"1a.5");
    ASSERT_TRUE(waitFor([&] { return textOf(ControlId::SleepBeginMinutes) == L"15"; })) << "got " << ::testing::PrintToString(textOf(ControlId::SleepBeginMinutes));

    // The caret goes between the 1 and the 5, so the minus lands inside the text; "1-5-" at the
    // end shows a minus is kept anywhere, while the CJK character, the full-width digit and the x
    // are dropped.
    SendMessageW(edit, EM_SETSEL, 1, 1);
    testing::typeText(L"-\u4E2D\uFF11x");  // a minus between the digits; a CJK and a full-width digit are dropped
    testing::pressKey(VK_END);
    testing::typeText(L"-");
    ASSERT_TRUE(waitFor([&] { return textOf(ControlId::SleepBeginMinutes) == L"1-5-"; }));

    // Backspace reaches the edit box as a control character, which the filter lets through.
    testing::pressKey(VK_BACK);
    ASSERT_TRUE(waitFor([&] { return textOf(ControlId::SleepBeginMinutes) == L"1-5"; })) << "Backspace still edits";
}

TEST_F(SleepFields, PastedTextIsNotFiltered) {
    ASSERT_TRUE(enableSleepFields());
    HWND const edit = control(ControlId::SleepBeginHours);
    SetWindowTextW(edit, L"");
    ASSERT_TRUE(testing::copyToClipboard(window.handle(), L"ab"));

    // WM_PASTE goes past the typed-character filter, so "ab" stays in the box unchanged.
    SendMessageW(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(textOf(ControlId::SleepBeginHours), L"ab");
}

// Returns nullopt when no field in kSleepFields has this setting name; the test treats that as a
// fault in the case file.
std::optional<ControlId> editFilling(const std::string& settingName) {
    const auto found = std::find_if(kSleepFields.begin(), kSleepFields.end(),
                                    [&](const SleepField& field) { return field.settingName == settingName; });
    if (found == kSleepFields.end()) return std::nullopt;
    return editOf(found->role);
}

// Clicks on the arrows of the real up-down buttons, for every step of the
// core's and the page's case file; the new value comes from the edit box's
// text alone.
TEST_F(SleepFields, UpDownArrowsStepTheTextAndWrap) {
    const testing::SleepFieldCaseFile file = testing::readSleepFieldCases();
    // Comparing with an empty vector prints every problem the reader found before any step runs.
    ASSERT_EQ(file.problems, std::vector<std::string>{});
    ASSERT_TRUE(enableSleepFields());
    int steps = 0;
    for (const testing::SleepFieldCase& c : file.cases) {
        if (c.kind != testing::SleepFieldCaseKind::Step) continue;
        ++steps;
        const std::wstring before(c.text.begin(), c.text.end());
        const std::wstring after = std::to_wstring(c.value);
        SCOPED_TRACE("line " + std::to_string(c.line) + ": " + ::testing::PrintToString(before) + (c.up ? " up" : " down"));
        const std::optional<ControlId> id = editFilling(c.field);
        ASSERT_TRUE(id.has_value()) << "no field fills " << c.field;
        HWND const edit = control(*id);
        HWND const upDown = window.upDownOf(*id);
        SetWindowTextW(edit, before.c_str());
        // The focus is moved off the edit box first, so the GetFocus check below shows that the
        // click itself gave the edit box the focus.
        ASSERT_TRUE(focusOn(ControlId::TimedSleepBox));
        RECT area{};
        GetClientRect(upDown, &area);
        // A point a quarter of the way down the up-down lies on its up arrow, three quarters on
        // its down arrow; for a client height of 20 that is y 5 or y 15.
        const POINT arrow = testing::screenPointOf(upDown, area.right / 2, c.up ? area.bottom / 4 : area.bottom * 3 / 4);
        ASSERT_TRUE(clickAt(arrow));
        ASSERT_TRUE(waitFor([&] { return textOf(*id) == after; })) << "got " << ::testing::PrintToString(textOf(*id));
        EXPECT_EQ(GetFocus(), edit);
        // The values are preset so that an EM_GETSEL that writes nothing cannot pass the checks
        // below.
        DWORD start = 1, end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, after.size()) << "the whole text is selected";
    }
    // At least 20 step cases must have run, so a case file with its steps lost does not pass
    // silently.
    EXPECT_GE(steps, 20);
}

// The up-downs' own position stays in the middle of their range, before
// and after steps in either direction, so that neither arrow ever stands at
// an end of the range and stops sending steps.
TEST_F(SleepFields, UpDownsRestInTheMiddleOfTheirRange) {
    ASSERT_TRUE(enableSleepFields());
    for (const SleepFieldBox& box : kSleepFieldBoxes) {
        const SleepField& field = sleepField(box.role);
        HWND const upDown = window.upDownOf(box.edit);
        // Integer division: a range of 0 to 59, for example, gives 29.
        const int middle = (field.minimum + field.maximum) / 2;
        EXPECT_EQ(SendMessageW(upDown, UDM_GETPOS32, 0, 0), middle);
        RECT area{};
        GetClientRect(upDown, &area);
        // Two steps up and then one down check repeated steps in one direction and a reversal.
        for (const bool up : {true, true, false}) {
            ASSERT_TRUE(clickAt(testing::screenPointOf(upDown, area.right / 2, up ? area.bottom / 4 : area.bottom * 3 / 4)));
            // settle lets the click's messages be handled before the position is read.
            settle();
            EXPECT_EQ(SendMessageW(upDown, UDM_GETPOS32, 0, 0), middle) << rowOf(box.edit).designerName;
        }
    }
}

// The fields are left disabled here, so a direct step on the end hours changes neither their text
// nor the focus on the first stop.
TEST_F(SleepFields, DisabledBoxIgnoresAStep) {
    stepSleepField(control(ControlId::SleepEndHours), sleepField(SleepFieldRole::EndHours), true);
    EXPECT_EQ(textOf(ControlId::SleepEndHours), L"6");
    EXPECT_EQ(GetFocus(), control(ControlId::ShowTaskBarBox));
}

}  // namespace
}  // namespace torvane::ui
