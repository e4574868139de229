#include "SwitchListModel.h"

#include <gtest/gtest.h>

#include "SwitchCatalogue.h"

namespace torvane {
namespace {

// The labels of a list filled with the catalogue, after moving catalogue
// rows to the places given (as catalogue indices, top row first).
std::vector<Text> catalogueLabels(const std::vector<std::size_t>& order) {
    const std::vector<Text> all = SwitchCatalogue::initialLabels();
    std::vector<Text> labels;
    for (const std::size_t index : order) labels.push_back(all[index]);
    return labels;
}

std::vector<Text> labelsOf(const MemorySwitchList& list) {
    std::vector<Text> labels;
    for (std::size_t i = 0; i < list.itemCount(); ++i) labels.push_back(list.itemText(i));
    return labels;
}

// The one selected and focused row, checked against the item flags.
void expectOnlySelectedAndFocused(const MemorySwitchList& list, std::size_t index) {
    for (std::size_t i = 0; i < list.items().size(); ++i) {
        EXPECT_EQ(list.items()[i].selected, i == index) << "row " << i;
        EXPECT_EQ(list.items()[i].focused, i == index) << "row " << i;
    }
}

TEST(SwitchListModel, FilledWithTheCatalogueAndNothingSelected) {
    MemorySwitchList list;
    fillWithCatalogue(list);
    EXPECT_EQ(labelsOf(list), SwitchCatalogue::initialLabels());
    EXPECT_TRUE(list.selectedIndices().empty());
}

TEST(SwitchListModel, NothingSelectedChangesNothing) {
    MemorySwitchList list;
    fillWithCatalogue(list);
    list.selectItem(3);
    list.deselectItem(3);  // leaves the focus mark on row 3
    EXPECT_EQ(list.moveSelectedUp(), MoveOutcome::NothingSelected);
    EXPECT_EQ(list.moveSelectedDown(), MoveOutcome::NothingSelected);
    EXPECT_EQ(labelsOf(list), SwitchCatalogue::initialLabels());
    EXPECT_TRUE(list.items()[3].focused);
}

// Each case: select a row, press one direction a number of times; the last
// press gives the outcome, and the label ends selected and focused in its
// new row.
TEST(SwitchListModel, MovesExchangeLabelsAndCarryTheSelection) {
    struct Case {
        const char* what;
        long selected;
        bool up;
        int presses;
        MoveOutcome last;
        std::size_t endsAt;
        std::vector<std::size_t> firstRows;  // catalogue indices from `from` on
        std::size_t from;
    };
    const Case cases[] = {
        {"WI-FI up at the top", 0, true, 1, MoveOutcome::AtEdge, 0, {0, 1, 2}, 0},
        {"icon repair down at the bottom", 23, false, 1, MoveOutcome::AtEdge, 23, {21, 22, 23}, 21},
        {"clean-up one up", 5, true, 1, MoveOutcome::Moved, 4, {3, 5, 4, 6}, 3},
        {"clean-up to the top", 5, true, 5, MoveOutcome::Moved, 0, {5, 0, 1, 2, 3, 4, 6}, 0},
        {"clean-up past the top", 5, true, 6, MoveOutcome::AtEdge, 0, {5, 0, 1, 2, 3, 4, 6}, 0},
        {"bluetooth down", 22, false, 1, MoveOutcome::Moved, 23, {21, 23, 22}, 21},
        {"bluetooth past the bottom", 22, false, 2, MoveOutcome::AtEdge, 23, {21, 23, 22}, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemorySwitchList list;
        fillWithCatalogue(list);
        list.selectItem(c.selected);
        MoveOutcome outcome = MoveOutcome::NothingSelected;
        for (int i = 0; i < c.presses; ++i) outcome = c.up ? list.moveSelectedUp() : list.moveSelectedDown();
        EXPECT_EQ(outcome, c.last);
        const std::vector<Text> labels = labelsOf(list);
        EXPECT_EQ(std::vector<Text>(labels.begin() + static_cast<long>(c.from),
                                    labels.begin() + static_cast<long>(c.from + c.firstRows.size())),
                  catalogueLabels(c.firstRows));
        expectOnlySelectedAndFocused(list, c.endsAt);
    }
}

TEST(SwitchListModel, RowOperations) {
    MemorySwitchList list;
    EXPECT_EQ(list.appendItem(), 0u);
    EXPECT_EQ(list.appendItem(), 1u);
    EXPECT_EQ(list.itemText(0), "");
    EXPECT_EQ(list.itemText(7), "");  // no such row
    list.setItemText(1, "x");
    list.selectItem(-1);
    list.deselectItem(-1);
    EXPECT_TRUE(list.selectedIndices().empty());
    list.selectItem(0);
    list.selectItem(1);  // single selection: the first one is dropped
    EXPECT_EQ(list.selectedIndices(), std::vector<std::size_t>{1});
    EXPECT_FALSE(list.items()[0].focused);

    // An empty text moves like any other.
    EXPECT_EQ(list.moveSelectedUp(), MoveOutcome::Moved);
    EXPECT_EQ(list.itemText(0), "x");
    EXPECT_EQ(list.itemText(1), "");
}

}  // namespace
}  // namespace torvane
