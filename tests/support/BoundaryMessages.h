#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DocumentSet.h"
#include "GeneratorSettings.h"
#include "SettingsFile.h"
#include "SleepFields.h"
#include "SwitchCatalogue.h"

namespace torvane::testing {

// The page's requests to its WebAssembly modules written byte by byte, and
// the modules' answers read back (web/boundary/CoreBoundary.h), for the
// boundary's own tests, its fuzz target and the page tests' reference.

class RequestWriter {
public:
    RequestWriter& word(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>(value >> shift & 0xFF));
        return *this;
    }
    RequestWriter& bytes(std::string_view bytes) {
        bytes_.append(bytes);
        return *this;
    }
    // A length word and the bytes.
    RequestWriter& counted(std::string_view bytes) { return word(static_cast<std::uint32_t>(bytes.size())).bytes(bytes); }

    const std::string& request() const { return bytes_; }
    const std::uint8_t* data() const { return reinterpret_cast<const std::uint8_t*>(bytes_.data()); }
    std::uint32_t size() const { return static_cast<std::uint32_t>(bytes_.size()); }

private:
    std::string bytes_;
};

// A whole request: the flag word, the switch order as catalogue indices and
// the four sleep texts.
inline std::string requestOf(std::uint32_t flags, std::string_view order, const std::vector<std::string>& sleepTexts) {
    RequestWriter writer;
    writer.word(flags).counted(order);
    for (const std::string& text : sleepTexts) writer.counted(text);
    return writer.request();
}

// A file name and the document's bytes, as the answer carries them.
struct AnsweredDocument {
    std::string fileName;
    std::string text;

    bool operator==(const AnsweredDocument& other) const {
        return fileName == other.fileName && text == other.text;
    }
};

inline std::uint32_t wordAt(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

// The documents of an answer block, which says itself how long it is.
inline std::vector<AnsweredDocument> readAnswer(const std::uint8_t* answer) {
    std::vector<AnsweredDocument> documents(wordAt(answer));
    const std::uint8_t* at = answer + 4;
    const auto counted = [&at] {
        const std::uint32_t length = wordAt(at);
        std::string bytes(reinterpret_cast<const char*>(at + 4), length);
        at += 4 + length;
        return bytes;
    };
    for (AnsweredDocument& document : documents) {
        document.fileName = counted();
        document.text = counted();
    }
    return documents;
}

inline std::vector<AnsweredDocument> answeredFormOf(const DocumentSet& documents) {
    std::vector<AnsweredDocument> answered;
    for (const Document& document : documents) answered.push_back({std::string(document.fileName), document.text});
    return answered;
}

// An answer of torvane_read_settings_file, field by field.
struct ReadingAnswer {
    std::uint32_t kind = 0;
    std::string refusal;
    std::string order;
    std::uint32_t flagsDecided = 0;
    std::uint32_t flagValues = 0;
    std::uint32_t textsDecided = 0;
    std::vector<std::string> texts;  // the decided ones, in field order
    std::vector<std::string> notes;

    bool operator==(const ReadingAnswer& other) const {
        return kind == other.kind && refusal == other.refusal && order == other.order &&
               flagsDecided == other.flagsDecided && flagValues == other.flagValues &&
               textsDecided == other.textsDecided && texts == other.texts && notes == other.notes;
    }
};

// An answer block of torvane_read_settings_file, which says itself how
// long it is.
inline ReadingAnswer readReadingAnswer(const std::uint8_t* answer) {
    ReadingAnswer read;
    const std::uint8_t* at = answer;
    const auto word = [&at] {
        const std::uint32_t value = wordAt(at);
        at += 4;
        return value;
    };
    const auto counted = [&at, &word] {
        const std::uint32_t length = word();
        std::string bytes(reinterpret_cast<const char*>(at), length);
        at += length;
        return bytes;
    };
    read.kind = word();
    if (read.kind == 0) {
        read.refusal = counted();
        return read;
    }
    read.order = counted();
    read.flagsDecided = word();
    read.flagValues = word();
    read.textsDecided = word();
    for (std::size_t bit = 0; bit < kSleepFields.size(); ++bit) {
        if ((read.textsDecided >> bit & 1u) != 0) read.texts.push_back(counted());
    }
    for (std::uint32_t notes = word(); notes > 0; --notes) read.notes.push_back(counted());
    return read;
}

// The answer the reader's result should give, written from the change's own
// fields: the flags by their names in kSettingFlags, the sleep texts by the
// end of the window and the part of the day each field holds.
inline ReadingAnswer answeredFormOf(const SettingsFileResult& result) {
    ReadingAnswer answer;
    if (!result.kind) {
        answer.refusal = result.refusalText;
        return answer;
    }
    answer.kind = static_cast<std::uint32_t>(*result.kind) + 1;
    const SettingsChange& change = result.change;
    if (change.switchOrder) {
        for (const Text& label : *change.switchOrder) {
            const auto& entries = SwitchCatalogue::entries();
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (entries[i].label == label) answer.order.push_back(static_cast<char>(i));
            }
        }
    }
    const std::pair<std::string_view, const std::optional<bool>*> flags[] = {
        {"batteryCallout", &change.batteryCallout},
        {"singleRow", &change.singleRow},
        {"showTaskBar", &change.showTaskBar},
        {"lockScreen3GTo2G", &change.lockScreen3GTo2G},
        {"timedBackgroundCleanup", &change.timedBackgroundCleanup},
        {"timedSleep", &change.timedSleep},
    };
    for (std::size_t bit = 0; bit < kSettingFlags.size(); ++bit) {
        for (const auto& [name, decided] : flags) {
            if (name != kSettingFlags[bit].name || !*decided) continue;
            answer.flagsDecided |= 1u << bit;
            if (**decided) answer.flagValues |= 1u << bit;
        }
    }
    for (std::size_t bit = 0; bit < kSleepFields.size(); ++bit) {
        const SleepFieldRole role = kSleepFields[bit].role;
        const bool begin = role == SleepFieldRole::BeginHours || role == SleepFieldRole::BeginMinutes;
        const std::optional<SleepTimeTexts>& end = begin ? change.sleepBegin : change.sleepEnd;
        if (!end) continue;
        answer.textsDecided |= 1u << bit;
        const bool hours = role == SleepFieldRole::BeginHours || role == SleepFieldRole::EndHours;
        answer.texts.push_back(hours ? end->hours : end->minutes);
    }
    for (const ReadNote& note : result.notes) answer.notes.push_back(note.text);
    return answer;
}

}  // namespace torvane::testing
