// The page's C boundary (web/boundary) on arbitrary bytes: the first byte
// picks the call (bit 0 set: a move; else bit 1 set: the reading of a file;
// else the documents), the rest is its input.
//
// Documents: a request is taken exactly when the plain reading kept here
// (positions in 64 bits, so nothing wraps) finds it well formed, and then
// the answer holds the documents of the settings it found.
//
// Moves: a list with a row that is no catalogue index, or a selection
// outside the rows, is refused and left as it was; otherwise the selected
// row and its neighbour swap and the selection follows, unless nothing is
// selected or the row is at the edge.
//
// Reading: the answer says what readSettingsFile says of the same bytes,
// written from the change's own fields by the tests' reader of answers.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BoundaryMessages.h"
#include "CoreBoundary.h"
#include "Documents.h"
#include "GeneratorSettings.h"
#include "SettingsFile.h"
#include "SleepFields.h"
#include "SwitchCatalogue.h"

#include "FuzzCheck.h"

namespace {

using torvane::fuzz::check;
using torvane::GeneratorSettings;

std::uint32_t wordAt(std::string_view bytes, std::uint64_t at) {
    return torvane::testing::wordAt(reinterpret_cast<const std::uint8_t*>(bytes.data() + at));
}

std::optional<GeneratorSettings> wellFormed(std::string_view request) {
    const std::uint64_t size = request.size();
    if (size < 8) return std::nullopt;
    GeneratorSettings settings;
    const std::uint32_t flags = wordAt(request, 0);
    if (flags >> torvane::kSettingFlags.size() != 0) return std::nullopt;
    for (std::size_t bit = 0; bit < torvane::kSettingFlags.size(); ++bit) {
        settings.*torvane::kSettingFlags[bit].member = (flags & 1u << bit) != 0;
    }
    const std::uint64_t count = wordAt(request, 4);
    if (8 + count > size) return std::nullopt;
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto index = static_cast<unsigned char>(request[8 + i]);
        if (index >= torvane::SwitchCatalogue::size()) return std::nullopt;
        settings.switchOrder.emplace_back(torvane::SwitchCatalogue::entries()[index].label);
    }
    std::uint64_t at = 8 + count;
    for (const torvane::SleepField& field : torvane::kSleepFields) {
        if (at + 4 > size) return std::nullopt;
        const std::uint64_t length = wordAt(request, at);
        if (at + 4 + length > size) return std::nullopt;
        const std::string_view text = request.substr(at + 4, length);
        if (text.find('\0') != std::string_view::npos) return std::nullopt;
        settings.*field.setting = std::string(text);
        at += 4 + length;
    }
    if (at != size) return std::nullopt;
    return settings;
}

void checkDocuments(std::string_view request) {
    std::uint8_t* const answer = torvane_build_documents(reinterpret_cast<const std::uint8_t*>(request.data()),
                                                         static_cast<std::uint32_t>(request.size()));
    const std::optional<GeneratorSettings> expected = wellFormed(request);
    check((answer != nullptr) == expected.has_value(), answer != nullptr ? "a malformed request was taken"
                                                                          : "a well-formed request was refused");
    if (answer != nullptr) {
        check(torvane::testing::readAnswer(answer) ==
                  torvane::testing::answeredFormOf(torvane::buildDocuments(*expected)),
              "the answer is not the documents of the request");
        torvane_free(answer);
    }
}

void checkMove(std::string_view input) {
    if (input.size() < 5) return;
    const bool up = (input[0] & 1) != 0;
    std::int32_t selected = 0;
    std::memcpy(&selected, input.data() + 1, 4);
    // Most selections outside the rows are refused at once: keep a fair share inside.
    if ((input[0] & 2) != 0 && input.size() > 5) selected = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(selected) % (input.size() - 5 + 1)) - 1;
    const std::string before(input.substr(5));
    std::string order = before;
    const std::int32_t selectedBefore = selected;

    const std::int32_t outcome = torvane_move_selected(reinterpret_cast<std::uint8_t*>(order.data()),
                                                       static_cast<std::uint32_t>(order.size()), &selected, up);
    const auto count = static_cast<std::int64_t>(order.size());
    bool rowsKnown = true;
    for (const char row : before) rowsKnown = rowsKnown && static_cast<unsigned char>(row) < torvane::SwitchCatalogue::size();
    if (!rowsKnown || selectedBefore < -1 || selectedBefore >= count) {
        check(outcome == -1, "a list outside the catalogue or a selection outside the rows was taken");
        check(order == before && selected == selectedBefore, "a refused list was changed");
        return;
    }
    std::string expected = before;
    std::int32_t expectedSelection = selectedBefore;
    std::int32_t expectedOutcome = 0;
    if (selectedBefore >= 0) {
        const std::int64_t neighbour = selectedBefore + (up ? -1 : 1);
        if (neighbour < 0 || neighbour >= count) {
            expectedOutcome = 1;
        } else {
            std::swap(expected[static_cast<std::size_t>(selectedBefore)], expected[static_cast<std::size_t>(neighbour)]);
            expectedSelection = static_cast<std::int32_t>(neighbour);
            expectedOutcome = 2;
        }
    }
    check(outcome == expectedOutcome, "move outcome");
    check(order == expected, "moved rows");
    check(selected == expectedSelection, "selection after the move");
}

void checkReading(std::string_view file) {
    std::uint8_t* const answer = torvane_read_settings_file(reinterpret_cast<const std::uint8_t*>(file.data()),
                                                            static_cast<std::uint32_t>(file.size()));
    check(answer != nullptr, "no answer to a reading");
    check(torvane::testing::readReadingAnswer(answer) ==
              torvane::testing::answeredFormOf(torvane::readSettingsFile(file)),
          "the answer is not what the reader says of the file");
    torvane_free(answer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    if ((data[0] & 1) != 0) {
        checkMove(input);
    } else if ((data[0] & 2) != 0) {
        checkReading(input);
    } else {
        checkDocuments(input);
    }
    return 0;
}
