// The page's WebAssembly module of the core: its C entry points
// (CoreBoundary.h) other than the reader's.
#include "CoreBoundary.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "BoundaryBlocks.h"
#include "Documents.h"
#include "GeneratorSettings.h"
#include "OutputWriter.h"
#include "SleepFields.h"
#include "SleepWindowWarnings.h"
#include "SwitchCatalogue.h"
#include "SwitchListModel.h"

namespace {

using torvane::GeneratorSettings;
using torvane::boundary::catalogueIndexOf;
using torvane::boundary::putBytes;
using torvane::boundary::putWord;
using torvane::SwitchCatalogue;
using torvane::Text;

// One bit per entry of kSettingFlags, the low ones: for three flags it would be 0b111, and a flag
// word with any higher bit set is refused.
constexpr std::uint32_t kKnownFlags = (1u << torvane::kSettingFlags.size()) - 1;

// Reads a request front to back; every read fails once past its end.
class RequestReader {
public:
    RequestReader(const std::uint8_t* bytes, std::uint32_t size) : bytes_(bytes), size_(size) {}

    // Bytes are taken from the fourth down, each shifting the ones before it up, so 01 02 00 00
    // reads as 0x201 = 513. at_ never passes size_, so the subtraction cannot wrap.
    std::optional<std::uint32_t> word() {
        if (size_ - at_ < 4) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | bytes_[at_ + static_cast<std::uint32_t>(i)];
        at_ += 4;
        return value;
    }

    // The view points into the request block itself, so it lives only as long as that block.
    // Comparing count with what is left, rather than adding it to at_, keeps a huge count from
    // overflowing.
    std::optional<std::string_view> bytes(std::uint32_t count) {
        if (size_ - at_ < count) return std::nullopt;
        const std::string_view view(reinterpret_cast<const char*>(bytes_ + at_), count);
        at_ += count;
        return view;
    }

    // Lets readRequest refuse a request with bytes left over after the last sleep text.
    bool atEnd() const { return at_ == size_; }

private:
    const std::uint8_t* bytes_;
    std::uint32_t size_;
    std::uint32_t at_ = 0;
};

// The settings of a request (CoreBoundary.h); none for anything else.
std::optional<GeneratorSettings> readRequest(RequestReader reader) {
    // Starts from default settings; every flag is then overwritten from the flag word, and the
    // switch order is appended to.
    GeneratorSettings settings;
    const auto flags = reader.word();
    if (!flags || (*flags & ~kKnownFlags) != 0) return std::nullopt;
    for (std::size_t bit = 0; bit < torvane::kSettingFlags.size(); ++bit) {
        // Bit i of the word switches the i-th setting of kSettingFlags on or off through its
        // member pointer.
        settings.*torvane::kSettingFlags[bit].member = (*flags >> bit & 1u) != 0;
    }

    const auto switchCount = reader.word();
    if (!switchCount) return std::nullopt;
    // The count is a byte count too: each index takes one byte.
    const auto order = reader.bytes(*switchCount);
    if (!order) return std::nullopt;
    for (const char index : *order) {
        const auto row = static_cast<unsigned char>(index);
        // Any byte at or past the catalogue's size refuses the whole request, so every label taken
        // is one of the catalogue's.
        if (row >= SwitchCatalogue::size()) return std::nullopt;
        settings.switchOrder.emplace_back(SwitchCatalogue::entries()[row].label);
    }

    for (const torvane::SleepField& field : torvane::kSleepFields) {
        const auto length = reader.word();
        if (!length) return std::nullopt;
        const auto bytes = reader.bytes(*length);
        // A text holding a zero byte is refused.
        if (!bytes || bytes->find('\0') != std::string_view::npos) return std::nullopt;
        settings.*field.setting = Text(*bytes);
    }
    if (!reader.atEnd()) return std::nullopt;
    return settings;
}

// A text of the core's tables as the page reads it: where it starts, and
// its length through `length`.
const char* handOut(std::string_view text, std::uint32_t* length) {
    *length = static_cast<std::uint32_t>(text.size());
    // The page reads the text where it lies in the core's tables; this pointer does not come from
    // torvane_alloc.
    return text.data();
}

// Shared by the four sleep-field entry points, which answer null or 0 when this gives null.
const torvane::SleepField* sleepFieldAt(std::uint32_t index) {
    return index < torvane::kSleepFields.size() ? &torvane::kSleepFields[index] : nullptr;
}

}  // namespace

extern "C" {

std::uint32_t TORVANE_EXPORT(torvane_catalogue_size)() { return SwitchCatalogue::size(); }

const char* TORVANE_EXPORT(torvane_catalogue_label)(std::uint32_t index, std::uint32_t* length) {
    if (index >= SwitchCatalogue::size()) return nullptr;
    return handOut(SwitchCatalogue::entries()[index].label, length);
}

const char* TORVANE_EXPORT(torvane_outcome_message)(std::int32_t success, std::uint32_t* length) {
    return handOut(success != 0 ? torvane::kSuccessMessage : torvane::kFailureMessage, length);
}

std::uint32_t TORVANE_EXPORT(torvane_setting_flag_count)() { return torvane::kSettingFlags.size(); }

const char* TORVANE_EXPORT(torvane_setting_flag_name)(std::uint32_t index, std::uint32_t* length) {
    if (index >= torvane::kSettingFlags.size()) return nullptr;
    return handOut(torvane::kSettingFlags[index].name, length);
}

std::uint32_t TORVANE_EXPORT(torvane_sleep_field_count)() { return torvane::kSleepFields.size(); }

const char* TORVANE_EXPORT(torvane_sleep_field_setting)(std::uint32_t index, std::uint32_t* length) {
    const torvane::SleepField* field = sleepFieldAt(index);
    return field != nullptr ? handOut(field->settingName, length) : nullptr;
}

const char* TORVANE_EXPORT(torvane_sleep_field_name)(std::uint32_t index, std::uint32_t* length) {
    const torvane::SleepField* field = sleepFieldAt(index);
    return field != nullptr ? handOut(field->accessibleName, length) : nullptr;
}

const char* TORVANE_EXPORT(torvane_sleep_field_starting_text)(std::uint32_t index, std::uint32_t* length) {
    const torvane::SleepField* field = sleepFieldAt(index);
    return field != nullptr ? handOut(field->startingText, length) : nullptr;
}

std::int32_t TORVANE_EXPORT(torvane_sleep_field_range)(std::uint32_t index, std::int32_t* minimum,
                                                       std::int32_t* maximum) {
    const torvane::SleepField* field = sleepFieldAt(index);
    if (field == nullptr) return 0;
    *minimum = field->minimum;
    *maximum = field->maximum;
    return 1;
}

std::int32_t TORVANE_EXPORT(torvane_move_selected)(std::uint8_t* order, std::uint32_t count,
                                                   std::int32_t* selected, std::int32_t upward) {
    // The list is rebuilt from the page's indices on every call, since nothing is kept between
    // calls.
    torvane::MemorySwitchList list;
    for (std::uint32_t row = 0; row < count; ++row) {
        // A bad index returns -1 before anything is moved, and `order` is not rewritten.
        if (order[row] >= SwitchCatalogue::size()) return -1;
        list.setItemText(list.appendItem(), Text(SwitchCatalogue::entries()[order[row]].label));
    }
    // Only -1 or a row below count is taken: with three rows, -1, 0, 1 and 2.
    if (*selected < -1 || (*selected >= 0 && static_cast<std::uint32_t>(*selected) >= count)) return -1;
    list.selectItem(*selected);

    const torvane::MoveOutcome outcome = upward != 0 ? list.moveSelectedUp() : list.moveSelectedDown();
    // The page's rows are rewritten from the list after the move, whatever the outcome.
    for (std::uint32_t row = 0; row < count; ++row) {
        // Moves only exchange labels, so every row still holds one of the catalogue's.
        order[row] = *catalogueIndexOf(list.itemText(row));
    }
    // The selection is read back from the list, its first row if it holds several.
    const auto rows = list.selectedIndices();
    *selected = rows.empty() ? -1 : static_cast<std::int32_t>(rows.front());
    // The MoveOutcome's value is what the page gets: 0, 1 or 2.
    return static_cast<std::int32_t>(outcome);
}

std::uint8_t* TORVANE_EXPORT(torvane_build_documents)(const std::uint8_t* request, std::uint32_t size) {
    const std::optional<GeneratorSettings> settings = readRequest(RequestReader(request, size));
    if (!settings) return nullptr;
    const torvane::DocumentSet documents = torvane::buildDocuments(*settings);

    // Four bytes for the document count, then per document two length words (8 bytes) and its
    // bytes: one document with a 10-byte name and a 100-byte text makes 4 + 8 + 10 + 100 = 122.
    std::size_t answerSize = 4;
    for (const torvane::Document& document : documents) {
        answerSize += 8 + document.fileName.size() + document.text.size();
    }
    // A block from malloc, so the page hands it back with torvane_free like its own blocks.
    auto* const answer = static_cast<std::uint8_t*>(std::malloc(answerSize));
    if (answer == nullptr) return nullptr;
    std::uint8_t* at = answer;
    putWord(at, static_cast<std::uint32_t>(documents.size()));
    for (const torvane::Document& document : documents) {
        putWord(at, static_cast<std::uint32_t>(document.fileName.size()));
        putBytes(at, document.fileName);
        putWord(at, static_cast<std::uint32_t>(document.text.size()));
        putBytes(at, document.text);
    }
    return answer;
}

std::int32_t TORVANE_EXPORT(torvane_sleep_warnings)(const std::uint8_t* request, std::uint32_t size) {
    const std::optional<GeneratorSettings> settings = readRequest(RequestReader(request, size));
    if (!settings) return -1;
    const torvane::SleepWindowWarnings warnings = torvane::sleepWindowWarnings(*settings);
    std::int32_t bits = 0;
    // Bits 0 to 3 follow the order of outsideRange; the three flags below take bits 4 to 6.
    for (std::size_t i = 0; i < warnings.outsideRange.size(); ++i) {
        if (warnings.outsideRange[i]) bits |= 1 << i;
    }
    if (warnings.beginUnreadable) bits |= 1 << 4;
    if (warnings.endUnreadable) bits |= 1 << 5;
    if (warnings.beginIsEnd) bits |= 1 << 6;
    // The first field outside its range with the begin written as the end gives 1 | 64 = 65.
    return bits;
}

}  // extern "C"
