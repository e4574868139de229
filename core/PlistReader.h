#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "PlistValue.h"
#include "ReadProblem.h"

namespace torvane {

// The limits of the reader. The real documents are about 1 KB, two levels
// deep and hold some 30 values.
inline constexpr std::size_t kPlistMaxFileSize = 64 * 1024;
// Dictionaries and arrays inside one another, the root being the first.
inline constexpr int kPlistMaxDepth = 16;
// A binary list may refer to one object from many places, so the tree it
// stands for can be exponentially larger than the file: the tree is built
// only up to this many values and bytes of text. No file within the size
// limit reaches either without sharing objects.
inline constexpr std::size_t kPlistMaxValues = 64 * 1024;
inline constexpr std::size_t kPlistMaxTextBytes = 256 * 1024;

enum class PlistFormat { Xml, Binary };

struct PlistReadResult {
    PlistFormat format = PlistFormat::Xml;
    // Set exactly when the file was read; otherwise `refusal` says why not.
    std::optional<PlistValue> root;
    ReadRefusal refusal;
};

// Reads an XML property list (UTF-8) or a binary one ("bplist00") from its
// bytes. Strict: anything outside the subset of the format that property
// lists use, or beyond the limits above, is refused whole. Time and memory
// are linear in the size of the input, within the limits.
PlistReadResult readPlist(std::string_view bytes);

}  // namespace torvane
