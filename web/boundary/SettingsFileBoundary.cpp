// The reader's WebAssembly module: readSettingsFile behind the C boundary
// (CoreBoundary.h). A module of its own, so that a page that never opens a
// file never compiles it.
#include <cstdlib>
#include <string>
#include <string_view>

#include "BoundaryBlocks.h"
#include "CoreBoundary.h"
#include "GeneratorSettings.h"
#include "PlistReader.h"
#include "SettingsFile.h"
#include "SleepFields.h"

namespace {

using torvane::GeneratorSettings;

// An answer written front to back into a string, then handed over as a block.
class AnswerWriter {
public:
    AnswerWriter& word(std::uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>(value >> (8 * i)));
        return *this;
    }
    AnswerWriter& counted(std::string_view bytes) {
        word(static_cast<std::uint32_t>(bytes.size()));
        bytes_.append(bytes);
        return *this;
    }

    // The answer in a block of its own; null when memory runs out.
    std::uint8_t* handOver() const {
        auto* const block = static_cast<std::uint8_t*>(std::malloc(bytes_.size()));
        if (block == nullptr) return nullptr;
        std::uint8_t* at = block;
        torvane::boundary::putBytes(at, bytes_);
        return block;
    }

private:
    std::string bytes_;
};

// A change decides exactly what it sets the same way in two sets of
// settings that differ everywhere: what it leaves alone still differs.
struct Decided {
    GeneratorSettings low;
    GeneratorSettings high;
};

Decided appliedToOpposites(const torvane::SettingsChange& change) {
    Decided decided;
    decided.high.switchOrder = {"\x01"};
    for (const torvane::SettingFlag& flag : torvane::kSettingFlags) decided.high.*flag.member = true;
    for (const torvane::SleepField& field : torvane::kSleepFields) decided.high.*field.setting = "\x01";
    torvane::applySettingsChange(change, decided.low);
    torvane::applySettingsChange(change, decided.high);
    return decided;
}

void writeChange(const torvane::SettingsChange& change, AnswerWriter& answer) {
    const Decided decided = appliedToOpposites(change);

    std::string order;
    if (decided.low.switchOrder == decided.high.switchOrder) {
        // The reader gives all 24 labels of the catalogue, each once.
        for (const torvane::Text& label : decided.low.switchOrder) {
            order.push_back(static_cast<char>(*torvane::boundary::catalogueIndexOf(label)));
        }
    }
    answer.counted(order);

    std::uint32_t flagsDecided = 0;
    std::uint32_t flagValues = 0;
    for (std::size_t bit = 0; bit < torvane::kSettingFlags.size(); ++bit) {
        const auto member = torvane::kSettingFlags[bit].member;
        if (decided.low.*member != decided.high.*member) continue;
        flagsDecided |= 1u << bit;
        if (decided.low.*member) flagValues |= 1u << bit;
    }
    answer.word(flagsDecided).word(flagValues);

    std::uint32_t textsDecided = 0;
    for (std::size_t bit = 0; bit < torvane::kSleepFields.size(); ++bit) {
        const auto setting = torvane::kSleepFields[bit].setting;
        if (decided.low.*setting == decided.high.*setting) textsDecided |= 1u << bit;
    }
    answer.word(textsDecided);
    for (std::size_t bit = 0; bit < torvane::kSleepFields.size(); ++bit) {
        if ((textsDecided >> bit & 1u) != 0) answer.counted(decided.low.*torvane::kSleepFields[bit].setting);
    }
}

}  // namespace

extern "C" {

std::uint32_t TORVANE_EXPORT(torvane_settings_file_size_limit)() {
    return static_cast<std::uint32_t>(torvane::kPlistMaxFileSize);
}

std::uint8_t* TORVANE_EXPORT(torvane_read_settings_file)(const std::uint8_t* bytes, std::uint32_t size) {
    const std::string_view file = size == 0 ? std::string_view() : std::string_view(reinterpret_cast<const char*>(bytes), size);
    const torvane::SettingsFileResult result = torvane::readSettingsFile(file);
    AnswerWriter answer;
    if (!result.kind) {
        answer.word(0).counted(result.refusalText);
        return answer.handOver();
    }
    answer.word(static_cast<std::uint32_t>(*result.kind) + 1);
    writeChange(result.change, answer);
    answer.word(static_cast<std::uint32_t>(result.notes.size()));
    for (const torvane::ReadNote& note : result.notes) answer.counted(note.text);
    return answer.handOver();
}

}  // extern "C"
