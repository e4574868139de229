/*
 * Checks the window as it first appears and as generation reads it: which boxes and radios start
 * checked, the sleep fields' texts, their disabled state, caret and the starting focus, and the
 * switch list filled from SwitchCatalogue in catalogue order with no selection. readSettings is
 * given a ControlLookup that maps each ControlId to the fixture's control handle, and
 * expectSameSettings compares its GeneratorSettings against untouchedSettings with only the fields
 * a test changed altered. A setting read into the wrong field, or taken from the selection instead
 * of the row order, therefore shows as a mismatch.
 */
#include "ListViewSwitchList.h"
#include "SettingsExpectations.h"
#include "SwitchCatalogue.h"
#include "UntouchedSettings.h"
#include "WindowFixture.h"
#include "WindowSettings.h"

namespace torvane::ui {
namespace {

using InitialState = WindowFixture;
using testing::expectSameSettings;

TEST_F(InitialState, ChecksRadiosAndSleepFieldsStartAsDescribed) {
    EXPECT_TRUE(isChecked(ControlId::ShowTaskBarBox));
    for (const ControlId id : {ControlId::BatteryCalloutBox, ControlId::LockScreen3GTo2GBox,
                               ControlId::TimedBackgroundCleanupBox, ControlId::TimedSleepBox,
                               ControlId::SingleRowRadio}) {
        EXPECT_FALSE(isChecked(id)) << rowOf(id).designerName;
    }
    EXPECT_TRUE(isChecked(ControlId::MultiRowRadio));

    const std::pair<ControlId, const wchar_t*> fields[] = {{ControlId::SleepBeginHours, L"0"},
                                                           {ControlId::SleepBeginMinutes, L"0"},
                                                           {ControlId::SleepEndHours, L"6"},
                                                           {ControlId::SleepEndMinutes, L"0"}};
    for (const auto& [id, text] : fields) {
        EXPECT_EQ(textOf(id), text);
        EXPECT_FALSE(IsWindowEnabled(control(id)));
        // The up-down control that window.upDownOf pairs with each field is disabled along with
        // it.
        EXPECT_FALSE(IsWindowEnabled(window.upDownOf(id)));
        // Both start at 1, so a box that leaves them unwritten fails instead of passing with
        // zeros.
        DWORD start = 1, end = 1;
        SendMessageW(control(id), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u) << "caret at the start, nothing selected";
        EXPECT_EQ(end, 0u);
    }
    EXPECT_EQ(GetFocus(), control(ControlId::ShowTaskBarBox));
}

TEST_F(InitialState, SwitchListHoldsTheCatalogueWithNothingSelected) {
    const ListViewSwitchList list(control(ControlId::SwitchList));
    // The catalogue has 24 entries, so index 24 below is one past the last row and must read back
    // as an empty string.
    ASSERT_EQ(list.itemCount(), 24u);
    const auto& entries = SwitchCatalogue::entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(list.itemText(i), entries[i].label) << i;
    }
    EXPECT_TRUE(list.selectedIndices().empty());
    EXPECT_EQ(list.itemText(24), "") << "no row there";
}

TEST_F(InitialState, GenerationReadsTheUntouchedWindow) {
    // With nothing touched, every field read from the window must equal untouchedSettings.
    expectSameSettings(readSettings([this](ControlId id) { return control(id); }), testing::untouchedSettings());
}

// One option at a time, and four different sleep texts: an option or a text
// read into another field's place shows.
TEST_F(InitialState, EachControlIsReadIntoItsOwnField) {
    struct Case {
        ControlId clicked;  // from the untouched window
        bool GeneratorSettings::*field;
        // True for the controls that start unchecked, false for ShowTaskBarBox, which starts
        // checked.
        bool value;
    };
    const Case cases[] = {
        {ControlId::BatteryCalloutBox, &GeneratorSettings::batteryCallout, true},
        {ControlId::SingleRowRadio, &GeneratorSettings::singleRow, true},
        {ControlId::ShowTaskBarBox, &GeneratorSettings::showTaskBar, false},
        {ControlId::LockScreen3GTo2GBox, &GeneratorSettings::lockScreen3GTo2G, true},
        {ControlId::TimedBackgroundCleanupBox, &GeneratorSettings::timedBackgroundCleanup, true},
        {ControlId::TimedSleepBox, &GeneratorSettings::timedSleep, true},
    };
    const ControlLookup lookup = [this](ControlId id) { return control(id); };
    const std::pair<ControlId, const wchar_t*> texts[] = {{ControlId::SleepBeginHours, L"1"},
                                                          {ControlId::SleepBeginMinutes, L"2"},
                                                          {ControlId::SleepEndHours, L"3"},
                                                          {ControlId::SleepEndMinutes, L"4"}};
    // The four texts are set once and kept through every case, so each comparison below also
    // checks that each box is read into its own sleep field.
    for (const auto& [id, text] : texts) SetWindowTextW(control(id), text);
    // Each case starts from the untouched options: after reading, the control is clicked again,
    // except SingleRowRadio, where MultiRowRadio is clicked instead, because clicking a checked
    // radio leaves it checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(rowOf(c.clicked).designerName);
        SendMessageW(control(c.clicked), BM_CLICK, 0, 0);
        GeneratorSettings expected = testing::untouchedSettings();
        expected.*c.field = c.value;
        expected.sleepBeginHours = "1";
        expected.sleepBeginMinutes = "2";
        expected.sleepEndHours = "3";
        expected.sleepEndMinutes = "4";
        expectSameSettings(readSettings(lookup), expected);
        // Back to the untouched options for the next case.
        SendMessageW(control(c.clicked == ControlId::SingleRowRadio ? ControlId::MultiRowRadio : c.clicked),
                     BM_CLICK, 0, 0);
    }
}

// A changed window reads back as changed: options, row mode, a disabled edit
// box's text and a moved row; the selection plays no part.
TEST_F(InitialState, GenerationReadsChangedControls) {
    // Each click flips one option from its starting state, so ShowTaskBarBox ends unchecked and
    // the other three end checked.
    SendMessageW(control(ControlId::BatteryCalloutBox), BM_CLICK, 0, 0);
    SendMessageW(control(ControlId::SingleRowRadio), BM_CLICK, 0, 0);
    SendMessageW(control(ControlId::ShowTaskBarBox), BM_CLICK, 0, 0);
    SendMessageW(control(ControlId::TimedBackgroundCleanupBox), BM_CLICK, 0, 0);
    SetWindowTextW(control(ControlId::SleepEndHours), L"２3");  // a full-width digit goes through as GBK
    ListViewSwitchList list(control(ControlId::SwitchList));
    // Selecting row 1 and moving it up swaps the first two rows, which is what the swap of
    // switchOrder[0] and [1] expects.
    list.selectItem(1);
    ASSERT_EQ(list.moveSelectedUp(), MoveOutcome::Moved);

    GeneratorSettings expected = testing::untouchedSettings();
    std::swap(expected.switchOrder[0], expected.switchOrder[1]);
    expected.batteryCallout = true;
    expected.singleRow = true;
    expected.showTaskBar = false;
    expected.timedBackgroundCleanup = true;
    // The full-width digit arrives as its two GBK bytes, followed by the plain 3.
    expected.sleepEndHours = "\xA3\xB2" "3";
    const ControlLookup lookup = [this](ControlId id) { return control(id); };
    expectSameSettings(readSettings(lookup), expected);
    // Selecting another row afterwards must not change what is read.
    list.selectItem(9);
    expectSameSettings(readSettings(lookup), expected);
}

}  // namespace
}  // namespace torvane::ui
