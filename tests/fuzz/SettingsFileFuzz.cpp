// readSettingsFile on arbitrary bytes. A refusal changes nothing and says
// why; an accepted file's change, applied to the untouched settings and
// built again, reads back to the same change without a note; every text for
// the user is UTF-8 without control characters.

#include <cstdint>
#include <string>
#include <string_view>

#include "Documents.h"
#include "FuzzCheck.h"
#include "SettingsFile.h"
#include "SwitchCatalogue.h"
#include "UntouchedSettings.h"

namespace {

using torvane::fuzz::check;

bool isEmpty(const torvane::SettingsChange& change) {
    // Each field of a change is optional; the change is empty when none of the nine is set.
    return !change.switchOrder && !change.batteryCallout && !change.singleRow &&
           !change.showTaskBar && !change.lockScreen3GTo2G && !change.timedBackgroundCleanup &&
           !change.timedSleep && !change.sleepBegin && !change.sleepEnd;
}

// Well-formed UTF-8 without C0 control characters.
bool isShowable(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Sequence length follows the lead byte: from 0xF0 four bytes, from 0xE0 three, otherwise
        // two; for example "é" is C3 A9, length 2.
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // Refused as a lead: C0 controls, continuation bytes and the overlong leads 0xC0 and 0xC1
        // (together 0x80..0xC1), anything above 0xF4, and a sequence that runs past the end.
        if (lead < 0x20 || (lead >= 0x80 && lead < 0xC2) || lead > 0xF4 ||
            length > text.size() - i) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            // Every following byte must have the form 10xxxxxx.
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

// Whether `decided`, where set, holds what `original` decided.
template <typename T>
bool sameWhereDecided(const std::optional<T>& original, const std::optional<T>& decided) {
    // An undecided original asks nothing, so the read-back may decide more fields than the
    // original did; a decided one must be decided again with an equal value.
    return !original || (decided && *decided == *original);
}

// Position of each kind in the document set, in the order PanelOrder, PanelSetting,
// IntelligenceSetting; the IntelligenceSetting case falls out of the switch, as would any other
// value, and gets 2.
std::size_t indexOf(torvane::SettingsFileKind kind) {
    switch (kind) {
        case torvane::SettingsFileKind::PanelOrder:
            return 0;
        case torvane::SettingsFileKind::PanelSetting:
            return 1;
        case torvane::SettingsFileKind::IntelligenceSetting:
            break;
    }
    return 2;
}

void checkSwitchOrder(const std::vector<torvane::Text>& order) {
    // An accepted order must be a permutation of the catalogue: its full size, with each catalogue
    // label exactly once.
    check(order.size() == torvane::SwitchCatalogue::size(), "switch order of other than 24");
    for (const torvane::SwitchEntry& entry : torvane::SwitchCatalogue::entries()) {
        std::size_t count = 0;
        for (const torvane::Text& label : order) count += label == entry.label;
        check(count == 1, "a switch missing or repeated in the order");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const torvane::SettingsFileResult result = torvane::readSettingsFile(bytes);

    // A refusal must carry no kind, no change and no notes, only a non-empty showable reason.
    if (result.refusal) {
        check(!result.kind, "a refused file has a kind");
        check(isEmpty(result.change), "a refused file changes something");
        check(result.notes.empty(), "a refused file has notes");
        check(!result.refusalText.empty() && isShowable(result.refusalText), "refusal text");
        return 0;
    }
    check(result.kind.has_value(), "an accepted file has no kind");
    check(result.refusalText.empty(), "an accepted file has a refusal text");
    for (const torvane::ReadNote& note : result.notes) {
        check(!note.text.empty() && isShowable(note.text), "note text");
    }
    const torvane::SettingsChange& change = result.change;
    if (change.switchOrder) checkSwitchOrder(*change.switchOrder);

    // Round trip: the change is applied to the untouched settings, all documents are rebuilt, and
    // the one of the same kind is read again.
    torvane::GeneratorSettings settings = torvane::testing::untouchedSettings();
    torvane::applySettingsChange(change, settings);
    const torvane::DocumentSet documents = torvane::buildDocuments(settings);
    const torvane::SettingsFileResult again =
        torvane::readSettingsFile(documents[indexOf(*result.kind)].text);
    // Building from a read change must give a file the reader accepts as the same kind and without
    // notes.
    check(!again.refusal && again.kind == result.kind, "the rebuilt document is not read");
    check(again.notes.empty(), "the rebuilt document has notes");
    const torvane::SettingsChange& back = again.change;
    // Only fields the first reading decided are compared.
    check(sameWhereDecided(change.switchOrder, back.switchOrder), "switch order read back");
    check(sameWhereDecided(change.batteryCallout, back.batteryCallout) &&
              sameWhereDecided(change.singleRow, back.singleRow) &&
              sameWhereDecided(change.showTaskBar, back.showTaskBar) &&
              sameWhereDecided(change.lockScreen3GTo2G, back.lockScreen3GTo2G) &&
              sameWhereDecided(change.timedBackgroundCleanup, back.timedBackgroundCleanup) &&
              sameWhereDecided(change.timedSleep, back.timedSleep),
          "an option read back");
    check(sameWhereDecided(change.sleepBegin, back.sleepBegin) &&
              sameWhereDecided(change.sleepEnd, back.sleepEnd),
          "a sleep time read back");
    return 0;
}
