/*
 * Chooses a reader for a property list by its first bytes and wraps the result. Files starting
 * with "bplist" go to the binary reader and must carry version "00". UTF-16 text is refused, and
 * everything else goes to the XML reader. The helpers appendUtf8 and repeatedKey, declared in
 * PlistParsers.h, are defined here too.
 */
#include "PlistReader.h"

#include <algorithm>

#include "PlistParsers.h"

namespace torvane {

namespace plist {

// The branch depends only on the size of `c` and nothing is checked, so callers keep it within
// U+10FFFF. For example U+00E9 takes the two-byte branch: 0xC0 | 3 = 0xC3, then 0x80 | 0x29 =
// 0xA9.
void appendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Pointers are sorted instead of copies of the strings, so this takes O(n log n) compares and no
// string allocations. The returned pointer points into `keys`. When several keys repeat, the one
// found is the smallest in byte order, not the first in the file. An empty list gives null.
const std::string* repeatedKey(const std::vector<std::string>& keys) {
    std::vector<const std::string*> sorted;
    sorted.reserve(keys.size());
    for (const std::string& key : keys) sorted.push_back(&key);
    std::sort(sorted.begin(), sorted.end(),
              [](const std::string* a, const std::string* b) { return *a < *b; });
    const auto repeated =
        std::adjacent_find(sorted.begin(), sorted.end(),
                           [](const std::string* a, const std::string* b) { return *a == *b; });
    return repeated == sorted.end() ? nullptr : *repeated;
}

}  // namespace plist

namespace {

// Any "bplist" prefix marks a binary file, so another version is refused as such instead of being
// read as XML.
constexpr std::string_view kBinaryMagic = "bplist";
constexpr std::string_view kBinaryVersion = "bplist00";

// UTF-16 (or UTF-32) text: a byte-order mark, or zero bytes where ASCII
// characters stand every other byte.
bool looksLikeUtf16(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // Either UTF-16 byte-order mark.
    if (bytes.size() >= 2 &&
        ((byte(0) == 0xFE && byte(1) == 0xFF) || (byte(0) == 0xFF && byte(1) == 0xFE))) {
        return true;
    }
    // Four bytes must alternate zero and non-zero in both pairs, as "<?" looks in big-endian or
    // little-endian UTF-16.
    if (bytes.size() >= 4) {
        return (byte(0) == 0 && byte(1) != 0 && byte(2) == 0 && byte(3) != 0) ||
               (byte(0) != 0 && byte(1) == 0 && byte(2) != 0 && byte(3) == 0);
    }
    // With two or three bytes, exactly one of the first two being zero is enough.
    return bytes.size() >= 2 && (byte(0) == 0) != (byte(1) == 0);
}

// The root stays empty and no line is set.
PlistReadResult refused(PlistFormat format, ReadProblem problem) {
    PlistReadResult result;
    result.format = format;
    result.refusal.problem = problem;
    return result;
}

}  // namespace

PlistReadResult readPlist(std::string_view bytes) {
    // The size first: nothing is allocated for a file beyond the limit.
    if (bytes.empty()) return refused(PlistFormat::Xml, ReadProblem::Empty);
    if (bytes.size() > kPlistMaxFileSize) return refused(PlistFormat::Xml, ReadProblem::TooLarge);

    // format stays Xml unless the binary branch changes it.
    PlistReadResult result;
    PlistValue root;
    bool read = false;
    // Binary is tested first, so zero bytes inside a binary file never make it look like UTF-16.
    if (bytes.substr(0, kBinaryMagic.size()) == kBinaryMagic) {
        result.format = PlistFormat::Binary;
        if (bytes.substr(0, kBinaryVersion.size()) != kBinaryVersion) {
            return refused(PlistFormat::Binary, ReadProblem::BinaryVersion);
        }
        // The parser fills result.refusal itself when it fails.
        read = plist::readBinaryPlist(bytes, root, result.refusal);
    } else if (looksLikeUtf16(bytes)) {
        return refused(PlistFormat::Xml, ReadProblem::Utf16);
    } else {
        read = plist::readXmlPlist(bytes, root, result.refusal);
    }
    // A partly built tree is dropped; root is set only on success.
    if (read) result.root = std::move(root);
    return result;
}

}  // namespace torvane
