#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DocumentSet.h"

namespace torvane::testing {

// The page's requests to its WebAssembly module written byte by byte, and
// the module's answers read back (web/boundary/CoreBoundary.h), for the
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

}  // namespace torvane::testing
