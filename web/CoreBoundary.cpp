// The C entry points of the page's WebAssembly module: the switch catalogue,
// one move in the switch list, and the three documents of a generation run.
//
// Every block crosses as bytes in the module's memory. The page takes a block
// with torvane_alloc, fills it, calls, reads the answer, and hands every
// block back with torvane_free. Numbers are little-endian 32-bit words.
// Nothing is kept between calls.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "Documents.h"
#include "OutputWriter.h"
#include "SwitchCatalogue.h"
#include "SwitchListModel.h"

#define TORVANE_EXPORT(name) __attribute__((export_name(#name))) name

namespace {

using torvane::GeneratorSettings;
using torvane::SwitchCatalogue;
using torvane::Text;

// The request's flag word, one bit per check box or radio button.
struct FlagBit {
    std::uint32_t bit;
    bool GeneratorSettings::*field;
};
constexpr std::array<FlagBit, 6> kFlagBits{{
    {1u << 0, &GeneratorSettings::batteryCallout},
    {1u << 1, &GeneratorSettings::singleRow},
    {1u << 2, &GeneratorSettings::showTaskBar},
    {1u << 3, &GeneratorSettings::lockScreen3GTo2G},
    {1u << 4, &GeneratorSettings::timedBackgroundCleanup},
    {1u << 5, &GeneratorSettings::timedSleep},
}};
constexpr std::uint32_t kKnownFlags = (1u << kFlagBits.size()) - 1;

// The four sleep texts, in the order the request carries them.
constexpr std::array<Text GeneratorSettings::*, 4> kSleepTexts{
    &GeneratorSettings::sleepBeginHours,
    &GeneratorSettings::sleepBeginMinutes,
    &GeneratorSettings::sleepEndHours,
    &GeneratorSettings::sleepEndMinutes,
};

// Reads a request front to back; every read fails once past its end.
class RequestReader {
public:
    RequestReader(const std::uint8_t* bytes, std::uint32_t size) : bytes_(bytes), size_(size) {}

    std::optional<std::uint32_t> word() {
        if (size_ - at_ < 4) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) value = value << 8 | bytes_[at_ + static_cast<std::uint32_t>(i)];
        at_ += 4;
        return value;
    }

    std::optional<std::string_view> bytes(std::uint32_t count) {
        if (size_ - at_ < count) return std::nullopt;
        const std::string_view view(reinterpret_cast<const char*>(bytes_ + at_), count);
        at_ += count;
        return view;
    }

    bool atEnd() const { return at_ == size_; }

private:
    const std::uint8_t* bytes_;
    std::uint32_t size_;
    std::uint32_t at_ = 0;
};

// Request: flags, the switch order as a count and that many catalogue
// indices (one byte each), then each sleep text as a length and its GBK
// bytes. Anything else, a zero byte in a text included, is refused.
std::optional<GeneratorSettings> readRequest(RequestReader reader) {
    GeneratorSettings settings;
    const auto flags = reader.word();
    if (!flags || (*flags & ~kKnownFlags) != 0) return std::nullopt;
    for (const FlagBit& flag : kFlagBits) settings.*flag.field = (*flags & flag.bit) != 0;

    const auto switchCount = reader.word();
    if (!switchCount) return std::nullopt;
    const auto order = reader.bytes(*switchCount);
    if (!order) return std::nullopt;
    for (const char index : *order) {
        const auto row = static_cast<unsigned char>(index);
        if (row >= SwitchCatalogue::size()) return std::nullopt;
        settings.switchOrder.emplace_back(SwitchCatalogue::entries()[row].label);
    }

    for (const auto text : kSleepTexts) {
        const auto length = reader.word();
        if (!length) return std::nullopt;
        const auto bytes = reader.bytes(*length);
        if (!bytes || bytes->find('\0') != std::string_view::npos) return std::nullopt;
        settings.*text = Text(*bytes);
    }
    if (!reader.atEnd()) return std::nullopt;
    return settings;
}

void putWord(std::uint8_t*& at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) *at++ = static_cast<std::uint8_t>(value >> (8 * i));
}

void putBytes(std::uint8_t*& at, std::string_view bytes) {
    std::memcpy(at, bytes.data(), bytes.size());
    at += bytes.size();
}

std::optional<std::uint8_t> catalogueIndexOf(const Text& label) {
    const auto& entries = SwitchCatalogue::entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].label == label) return static_cast<std::uint8_t>(i);
    }
    return std::nullopt;
}

}  // namespace

extern "C" {

void* TORVANE_EXPORT(torvane_alloc)(std::uint32_t size) { return std::malloc(size == 0 ? 1 : size); }

void TORVANE_EXPORT(torvane_free)(void* block) { std::free(block); }

std::uint32_t TORVANE_EXPORT(torvane_catalogue_size)() { return SwitchCatalogue::size(); }

// The GBK label of a catalogue row and its length; null past the last row.
const char* TORVANE_EXPORT(torvane_catalogue_label)(std::uint32_t index, std::uint32_t* length) {
    if (index >= SwitchCatalogue::size()) return nullptr;
    const std::string_view label = SwitchCatalogue::entries()[index].label;
    *length = static_cast<std::uint32_t>(label.size());
    return label.data();
}

// The UTF-8 text that tells the user the files were made and where they go
// (success != 0), or that making them failed.
const char* TORVANE_EXPORT(torvane_outcome_message)(std::int32_t success, std::uint32_t* length) {
    const std::string_view message = success != 0 ? torvane::kSuccessMessage : torvane::kFailureMessage;
    *length = static_cast<std::uint32_t>(message.size());
    return message.data();
}

// Moves the selected row of a switch list one place up (upward != 0) or
// down. `order` holds the rows as catalogue indices and is rewritten;
// `*selected` is the selected row or -1, and holds the selection afterwards.
// Returns the MoveOutcome (0 nothing selected, 1 at the edge, 2 moved), or
// -1 for a row that is no catalogue index or a selection beyond the rows.
std::int32_t TORVANE_EXPORT(torvane_move_selected)(std::uint8_t* order, std::uint32_t count,
                                                   std::int32_t* selected, std::int32_t upward) {
    torvane::MemorySwitchList list;
    for (std::uint32_t row = 0; row < count; ++row) {
        if (order[row] >= SwitchCatalogue::size()) return -1;
        list.setItemText(list.appendItem(), Text(SwitchCatalogue::entries()[order[row]].label));
    }
    if (*selected < -1 || (*selected >= 0 && static_cast<std::uint32_t>(*selected) >= count)) return -1;
    list.selectItem(*selected);

    const torvane::MoveOutcome outcome = upward != 0 ? list.moveSelectedUp() : list.moveSelectedDown();
    for (std::uint32_t row = 0; row < count; ++row) {
        // Moves only exchange labels, so every row still holds one of the catalogue's.
        order[row] = *catalogueIndexOf(list.itemText(row));
    }
    const auto rows = list.selectedIndices();
    *selected = rows.empty() ? -1 : static_cast<std::int32_t>(rows.front());
    return static_cast<std::int32_t>(outcome);
}

// Builds the documents for a request (see readRequest). The answer: the
// document count, then for each document its file name and its text, each
// as a length and the bytes. Null for a refused request or when memory runs
// out.
std::uint8_t* TORVANE_EXPORT(torvane_build_documents)(const std::uint8_t* request, std::uint32_t size) {
    const std::optional<GeneratorSettings> settings = readRequest(RequestReader(request, size));
    if (!settings) return nullptr;
    const torvane::DocumentSet documents = torvane::buildDocuments(*settings);

    std::size_t answerSize = 4;
    for (const torvane::Document& document : documents) {
        answerSize += 8 + document.fileName.size() + document.text.size();
    }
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

}  // extern "C"
