#include "SwitchListModel.h"

#include <gtest/gtest.h>

#include "MoveScenarios.h"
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

// Each scenario: select a row, press one direction a number of times; the
// last press gives the outcome, and the label ends selected and focused in
// its new row.
TEST(SwitchListModel, MovesExchangeLabelsAndCarryTheSelection) {
    for (const testing::MoveScenario& c : testing::kMoveScenarios) {
        SCOPED_TRACE(c.what);
        MemorySwitchList list;
        fillWithCatalogue(list);
        list.selectItem(static_cast<long>(c.selected));
        MoveOutcome outcome = MoveOutcome::NothingSelected;
        for (int i = 0; i < c.presses; ++i) outcome = c.up ? list.moveSelectedUp() : list.moveSelectedDown();
        EXPECT_EQ(outcome, c.lastOutcome);
        const std::vector<Text> labels = labelsOf(list);
        EXPECT_EQ(std::vector<Text>(labels.begin() + static_cast<long>(c.firstRow),
                                    labels.begin() + static_cast<long>(c.firstRow + c.rows.size())),
                  catalogueLabels(c.rows));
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
