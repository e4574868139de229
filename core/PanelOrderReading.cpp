/*
 * Reads a property list's panel-order array back into the settings' switch order by matching each
 * string against the catalogue identifiers, and notes every item that did not map cleanly.
 */
#include <array>
#include <cstddef>

#include "SettingsReading.h"
#include "SwitchCatalogue.h"

namespace torvane::settings {

namespace {

// This is a linear search of the catalogue, and the row it returns indexes both `entries` and
// `placed`.
std::optional<std::size_t> catalogueRow(std::string_view identifier) {
    const auto& entries = SwitchCatalogue::entries();
    for (std::size_t row = 0; row < entries.size(); ++row) {
        if (entries[row].identifier == identifier) return row;
    }
    return std::nullopt;
}

}  // namespace

// Each identifier back to its label, byte for byte; an unknown one is
// skipped, a repeated one counts where it first stands, and the switches the
// file lacks follow in catalogue order: always all 24.
std::optional<ReadProblem> readPanelOrder(const PlistValue& root, Reading& reading) {
    const auto& entries = SwitchCatalogue::entries();
    std::array<bool, SwitchCatalogue::size()> placed{};
    std::vector<Text> order;
    std::vector<std::string> unknown;
    std::vector<std::string> repeated;
    // Items that are not strings are only counted, and their note reports how many there were.
    std::size_t notText = 0;
    for (const PlistValue& item : root.items) {
        if (item.type != PlistType::String) {
            ++notText;
            continue;
        }
        const std::optional<std::size_t> row = catalogueRow(item.text);
        if (!row) {
            unknown.push_back(quoted(item.text));
        } else if (placed[*row]) {
            repeated.push_back(quoted(item.text));
        } else {
            placed[*row] = true;
            order.emplace_back(entries[*row].label);
        }
    }
    // The read is refused only when no string matched; no notes are recorded then and the switch
    // order is left unchanged.
    if (order.empty()) return ReadProblem::NoKnownSwitch;

    std::vector<std::string> missing;
    for (std::size_t row = 0; row < entries.size(); ++row) {
        if (placed[row]) continue;
        order.emplace_back(entries[row].label);
        // Missing switches are reported by their bare identifier, while unknown and repeated ones
        // are quoted as they were found.
        missing.push_back(std::string(entries[row].identifier));
    }
    // Notes are recorded in this fixed order, and only for the kinds that actually occurred.
    if (!unknown.empty()) reading.note(NoteKind::UnknownSwitch, {listText(unknown)});
    if (notText > 0) reading.note(NoteKind::NotASwitch, {decimalText(notText)});
    if (!repeated.empty()) reading.note(NoteKind::RepeatedSwitch, {listText(repeated)});
    if (!missing.empty()) reading.note(NoteKind::MissingSwitches, {listText(missing)});
    reading.change.switchOrder = std::move(order);
    return std::nullopt;
}

}  // namespace torvane::settings
