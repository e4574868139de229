#pragma once

#include <cstddef>
#include <vector>

#include "SwitchListModel.h"

namespace torvane::testing {

// Presses of one move button on a list filled in catalogue order with one
// row selected: the outcome of the last press, where the moved label ends
// (selected and focused), and the rows around it, as catalogue indices.
// The same scenarios run on the list model and on the window's list.
struct MoveScenario {
    const char* what;
    std::size_t selected;
    bool up;
    int presses;
    MoveOutcome lastOutcome;
    std::size_t endsAt;
    std::size_t firstRow;           // where `rows` begin
    std::vector<std::size_t> rows;  // catalogue indices
};

inline const std::vector<MoveScenario> kMoveScenarios = {
    {"WI-FI up at the top", 0, true, 1, MoveOutcome::AtEdge, 0, 0, {0, 1, 2}},
    {"icon repair down at the bottom", 23, false, 1, MoveOutcome::AtEdge, 23, 21, {21, 22, 23}},
    {"clean-up one up", 5, true, 1, MoveOutcome::Moved, 4, 3, {3, 5, 4, 6}},
    {"clean-up to the top", 5, true, 5, MoveOutcome::Moved, 0, 0, {5, 0, 1, 2, 3, 4, 6}},
    {"clean-up past the top", 5, true, 6, MoveOutcome::AtEdge, 0, 0, {5, 0, 1, 2, 3, 4, 6}},
    {"bluetooth down", 22, false, 1, MoveOutcome::Moved, 23, 21, {21, 23, 22}},
    {"bluetooth past the bottom", 22, false, 2, MoveOutcome::AtEdge, 23, 21, {21, 23, 22}},
};

}  // namespace torvane::testing
