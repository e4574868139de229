/*
 * Tests the switch list view through ListViewSwitchList, the adapter over its list-view messages,
 * and through real clicks and the move buttons. Selection and the focus mark are also read with
 * raw LVM messages, so the checks see the control's own state. Row labels come from
 * SwitchCatalogue entries by index, and the move cases from kMoveScenarios.
 */
#include "ListViewSwitchList.h"
#include "MoveScenarios.h"
#include "SwitchCatalogue.h"
#include "WindowFixture.h"

namespace torvane::ui {
namespace {

using SwitchList = WindowFixture;

Text label(std::size_t catalogueIndex) { return Text(SwitchCatalogue::entries()[catalogueIndex].label); }

// Searching from -1 returns the first row with the focus mark, or -1 when no row has it.
long focusedRow(HWND list) {
    return static_cast<long>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), MAKELPARAM(LVNI_FOCUSED, 0)));
}

// LVM_GETITEMRECT reads the part to measure from rect.left, so LVIR_BOUNDS has to be stored there
// before the call; the centre is then mapped to the screen for clickAt.
POINT rowCentre(HWND list, int row) {
    RECT rect{};
    rect.left = LVIR_BOUNDS;
    SendMessageW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
    return testing::screenPointOf(list, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

TEST_F(SwitchList, ClickingASecondRowMovesTheSingleSelection) {
    HWND const list = control(ControlId::SwitchList);
    const ListViewSwitchList rows(list);
    ASSERT_TRUE(clickAt(rowCentre(list, 1)));
    ASSERT_TRUE(waitFor([&] { return rows.selectedIndices() == std::vector<std::size_t>{1}; }));
    EXPECT_EQ(GetFocus(), list);
    ASSERT_TRUE(clickAt(rowCentre(list, 3)));
    ASSERT_TRUE(waitFor([&] { return rows.selectedIndices() == std::vector<std::size_t>{3}; }));
    EXPECT_EQ(focusedRow(list), 3);
}

// With no row selected the click moves nothing: row 0 still holds the first label and the focus
// stays on the button.
TEST_F(SwitchList, MoveWithNothingSelectedKeepsTheFocusOnTheClickedButton) {
    HWND const up = control(ControlId::MoveUpButton);
    ASSERT_TRUE(clickAt(testing::centreOf(up)));
    ASSERT_TRUE(waitFor([&] { return GetFocus() == up; }));
    settle();
    EXPECT_EQ(GetFocus(), up);
    EXPECT_EQ(ListViewSwitchList(control(ControlId::SwitchList)).itemText(0), label(0));
}

// The move buttons permute the labels, move selection and focus mark with
// the label, and give the list the keyboard focus, also at an edge.
TEST_F(SwitchList, MoveButtonsPermuteTheRows) {
    HWND const list = control(ControlId::SwitchList);
    for (const testing::MoveScenario& c : testing::kMoveScenarios) {
        SCOPED_TRACE(c.what);
        ListViewSwitchList rows(list);
        // Each scenario first puts all 24 rows back in catalogue order, so one scenario's moves do
        // not carry into the next.
        for (std::size_t i = 0; i < 24; ++i) rows.setItemText(i, label(i));
        rows.selectItem(static_cast<long>(c.selected));
        const ControlId button = c.up ? ControlId::MoveUpButton : ControlId::MoveDownButton;
        // The focus starts on the button, so the final GetFocus check shows the move handler
        // handing it to the list.
        SetFocus(control(button));
        for (int i = 0; i < c.presses; ++i) {
            SendMessageW(control(button), BM_CLICK, 0, 0);
        }
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(rows.itemText(c.firstRow + i), label(c.rows[i])) << "row " << c.firstRow + i;
        }
        EXPECT_EQ(rows.selectedIndices(), std::vector<std::size_t>{c.endsAt});
        EXPECT_EQ(focusedRow(list), static_cast<long>(c.endsAt));
        EXPECT_EQ(GetFocus(), list);
    }
}

TEST_F(SwitchList, SelectAndDeselectWorkOnTheControlsStateBits) {
    HWND const list = control(ControlId::SwitchList);
    ListViewSwitchList rows(list);
    // Selecting -1 clears the selection; selecting 7 after 2 leaves 7 as the only selected row.
    rows.selectItem(-1);
    EXPECT_TRUE(rows.selectedIndices().empty());
    rows.selectItem(2);
    rows.selectItem(7);
    EXPECT_EQ(rows.selectedIndices(), std::vector<std::size_t>{7});
    EXPECT_EQ(focusedRow(list), 7);
    rows.deselectItem(7);
    EXPECT_TRUE(rows.selectedIndices().empty());
    EXPECT_EQ(focusedRow(list), 7) << "deselecting keeps the focus mark";
    // Deselecting -1 leaves the focus mark where it was.
    rows.deselectItem(-1);
    EXPECT_EQ(focusedRow(list), 7);
}

TEST_F(SwitchList, TextsRoundTripByteForByte) {
    ListViewSwitchList rows(control(ControlId::SwitchList));
    // An empty text, one of bytes above 0x7F and a 300-character one must each come back byte for
    // byte.
    const Text texts[] = {"", "\xC7\xE5\xC0\xED\xBA\xF3\xCC\xA8", std::string(300, 'x')};
    for (const Text& text : texts) {
        rows.setItemText(4, text);
        EXPECT_EQ(rows.itemText(4), text);
    }
    EXPECT_EQ(rows.itemCount(), 24u) << "setting texts adds no row";
}

}  // namespace
}  // namespace torvane::ui
