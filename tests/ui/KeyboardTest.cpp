/*
 * Checks keyboard handling in the window. The FocusOrder and FocusRules tests call the focus
 * functions directly, with no window: kFocusOrder must match the layout's focus keys, and
 * firstFocusStop and nextFocusStop must walk it as a ring. The Keyboard tests press real keys with
 * testing::pressKey and wait on the result with waitFor. They cover Tab and Shift+Tab, the list,
 * which is not a stop, the arrows on the radios, Enter against Space on the generate button, focus
 * restored after reactivation, and Escape closing from several kinds of control without writing
 * anything.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "Documents.h"
#include "ExpectedDocuments.h"
#include "ExpectedLayout.h"
#include "KeyboardNavigation.h"
#include "WindowFixture.h"

namespace torvane::ui {
namespace {

using Keyboard = WindowFixture;
using Id = ControlId;

// The program's focus order is what the layout's focus keys give: keys
// ascending, equal keys in reverse table order; Tab's rule walks it from the
// first stop round to the first again; and the table's focus stops are
// exactly the controls with a key.
TEST(FocusOrder, IsWhatTheFocusKeysAndTheTableOrderGive) {
    std::vector<testing::ExpectedFocusKey> stops(testing::kExpectedFocusKeys.begin(),
                                                 testing::kExpectedFocusKeys.end());
    // Sorts by key and breaks ties by the higher table index first: two stops with key 3 at table
    // indices 5 and 7 come out as 7, then 5.
    std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) {
        return a.key != b.key ? a.key < b.key : indexOf(a.id) > indexOf(b.id);
    });
    std::vector<ControlId> fromKeys;
    for (const testing::ExpectedFocusKey& stop : stops) fromKeys.push_back(stop.id);
    EXPECT_EQ(fromKeys, std::vector<ControlId>(kFocusOrder.begin(), kFocusOrder.end()));

    // Every control counts as enabled, so no stop is skipped in the walk.
    const auto all = [](ControlId) { return true; };
    std::vector<ControlId> walked;
    // The walk keeps at most fromKeys.size() + 1 stops, so it always ends; a correct walk is the
    // whole order followed by the first stop again.
    for (std::optional<ControlId> stop = firstFocusStop(all); stop && walked.size() <= fromKeys.size();
         stop = nextFocusStop(*stop, true, all)) {
        walked.push_back(*stop);
    }
    std::vector<ControlId> ring = fromKeys;
    ring.push_back(fromKeys.front());
    EXPECT_EQ(walked, ring);
    // Each row's focusStop flag must agree with the expected stops, so no control is a stop
    // without a key, and no keyed control is left out.
    for (const ControlRow& row : controlTable()) {
        EXPECT_EQ(row.focusStop, testing::isExpectedFocusStop(row.id)) << row.designerName;
    }
}

// In this control table, edit boxes stand for the sleep fields.
bool isSleepField(ControlId id) { return rowOf(id).kind == ControlKind::EditBox; }

// Pressing Tab (or Shift+Tab) once from every stop walks the whole order;
// the sleep fields are stops only while enabled.
TEST_F(Keyboard, TabAndShiftTabFollowTheFocusOrder) {
    for (const bool fieldsEnabled : {false, true}) {
        if (fieldsEnabled) {
            ASSERT_TRUE(enableSleepFields());
        }
        std::vector<ControlId> order;
        for (const ControlId id : kFocusOrder) {
            if (fieldsEnabled || !isSleepField(id)) order.push_back(id);
        }
        // With the four sleep fields disabled, 10 stops remain; enabled, all 14 count.
        ASSERT_EQ(order.size(), fieldsEnabled ? 14u : 10u);
        for (const bool forward : {true, false}) {
            for (std::size_t i = 0; i < order.size(); ++i) {
                const ControlId from = order[i];
                // Forward adds one; backward adds size − 1, which modulo size steps back one: from
                // index 0 of 10 it reaches index 9.
                const ControlId to = order[(i + (forward ? 1 : order.size() - 1)) % order.size()];
                ASSERT_TRUE(focusOn(from));
                testing::pressKey(VK_TAB, !forward);
                EXPECT_TRUE(waitFor([&] { return GetFocus() == control(to); }))
                    << (forward ? "Tab" : "Shift+Tab") << " from " << rowOf(from).designerName << " should reach "
                    << rowOf(to).designerName << (fieldsEnabled ? " (sleep fields enabled)" : "");
            }
        }
    }
}

TEST_F(Keyboard, SwitchListIsNoStopButEntersTheOrderByTableNumber) {
    for (const bool fieldsEnabled : {false, true}) {
        if (fieldsEnabled) {
            ASSERT_TRUE(enableSleepFields());
        }
        ASSERT_TRUE(focusOn(Id::SwitchList));
        // From the focused list, Tab goes on to SingleRowRadio and Shift+Tab back to
        // TimedBackgroundCleanupBox, in both states of the sleep fields.
        testing::pressKey(VK_TAB);
        EXPECT_TRUE(waitFor([&] { return GetFocus() == control(Id::SingleRowRadio); }));
        ASSERT_TRUE(focusOn(Id::SwitchList));
        testing::pressKey(VK_TAB, true);
        EXPECT_TRUE(waitFor([&] { return GetFocus() == control(Id::TimedBackgroundCleanupBox); }));
    }
}

TEST(FocusRules, ControlBeforeEveryStopEntersAtTheEnds) {
    const auto all = [](ControlId) { return true; };
    EXPECT_EQ(nextFocusStop(Id::RecommendationLabel, true, all), Id::ShowTaskBarBox);
    EXPECT_EQ(nextFocusStop(Id::RecommendationLabel, false, all), Id::MoveDownButton);
    EXPECT_EQ(nextFocusStop(Id::BatteryCalloutLabel, true, all), std::optional<ControlId>(Id::ShowTaskBarBox));
    // When no control is enabled, there is no stop to reach.
    EXPECT_EQ(nextFocusStop(Id::ShowTaskBarBox, true, [](ControlId) { return false; }), std::nullopt);
}

struct ArrowCase {
    WORD key;
    ControlId from;
    ControlId to;
};

TEST_F(Keyboard, ArrowsOnARadioButtonSelectTheOtherAndWrap) {
    // With only two radios, every arrow key from either one reaches the other, so Right and Left
    // alike go from MultiRowRadio to SingleRowRadio.
    const ArrowCase cases[] = {
        {VK_RIGHT, Id::MultiRowRadio, Id::SingleRowRadio}, {VK_DOWN, Id::SingleRowRadio, Id::MultiRowRadio},
        {VK_LEFT, Id::MultiRowRadio, Id::SingleRowRadio},  {VK_UP, Id::SingleRowRadio, Id::MultiRowRadio},
    };
    for (const ArrowCase& c : cases) {
        ASSERT_TRUE(focusOn(c.from));
        testing::pressKey(c.key);
        ASSERT_TRUE(waitFor([&] { return GetFocus() == control(c.to) && isChecked(c.to); }))
            << "key " << c.key << " from " << rowOf(c.from).designerName;
        // Focus and check move together, so the radio that was left must be unchecked.
        EXPECT_FALSE(isChecked(c.from));
    }
}

TEST_F(Keyboard, EnterOnTheGenerateButtonDoesNothingAndSpaceGenerates) {
    ASSERT_TRUE(focusOn(Id::GenerateButton));
    testing::pressKey(VK_RETURN);
    // Settling twice gives a late generation run time to show up in output.calls before the check.
    settle();
    settle();
    EXPECT_TRUE(output.calls.empty());
    EXPECT_EQ(GetFocus(), control(Id::GenerateButton));

    testing::pressKey(VK_SPACE);
    ASSERT_TRUE(waitFor([&] { return output.messages.size() == 1; }));
    EXPECT_EQ(output.messages[0].second, std::string(kSuccessMessage));
    // Space runs one generation, which writes the three files and shows the success message.
    ASSERT_EQ(output.files.size(), 3u);
    for (const auto& [name, text] : testing::kInitialFiles) {
        EXPECT_EQ(output.files.at(name), text) << name;
    }
}

TEST_F(Keyboard, WindowRemembersTheFocusWhenReactivated) {
    ASSERT_TRUE(enableSleepFields());
    ASSERT_TRUE(focusOn(Id::SleepEndHours));

    // A second top-level window takes the foreground and the focus, so that the main window must
    // restore its own focus when it is activated again.
    const platform::UniqueWindow other(CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                                       200, 100, nullptr, nullptr, nullptr, nullptr));
    SetForegroundWindow(other.get());
    ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == other.get(); }));
    SetFocus(other.get());

    SetForegroundWindow(window.handle());
    EXPECT_TRUE(waitFor([&] { return GetFocus() == control(Id::SleepEndHours); }));
}

class EscapeCloses : public Keyboard, public ::testing::WithParamInterface<ControlId> {};

TEST_P(EscapeCloses, FromTheFocusedControl) {
    // SleepBeginMinutes starts disabled, so focusOn it would fail unless the fields are enabled
    // first.
    if (GetParam() == Id::SleepBeginMinutes) {
        ASSERT_TRUE(enableSleepFields());
    }
    ASSERT_TRUE(focusOn(GetParam()));
    testing::pressKey(VK_ESCAPE);
    // Closing is seen by waiting for the fixture's window handle to become null.
    EXPECT_TRUE(waitFor([&] { return window.handle() == nullptr; }));
    EXPECT_TRUE(output.calls.empty()) << "closing writes nothing";
}

// One control of each kind: a check box, the list, an edit box, a push button and a radio button.
INSTANTIATE_TEST_SUITE_P(Controls, EscapeCloses,
                         ::testing::Values(Id::ShowTaskBarBox, Id::SwitchList, Id::SleepBeginMinutes, Id::GenerateButton,
                                           Id::MultiRowRadio));

}  // namespace
}  // namespace torvane::ui
