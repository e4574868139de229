#pragma once

// The two forms of property list, for PlistReader.cpp only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "PlistReader.h"

namespace torvane::plist {

// The size of the tree built so far, against kPlistMaxValues and
// kPlistMaxTextBytes.
class TreeBudget {
public:
    // False once more values or text have been asked for than the limits
    // allow.
    bool takeValues(std::size_t count) {
        if (count > kPlistMaxValues - values_) return false;
        values_ += count;
        return true;
    }
    bool hasRoom(std::size_t count) const { return count <= kPlistMaxValues - values_; }
    bool takeText(std::size_t bytes) {
        if (bytes > kPlistMaxTextBytes - textBytes_) return false;
        textBytes_ += bytes;
        return true;
    }

private:
    std::size_t values_ = 0;
    std::size_t textBytes_ = 0;
};

// A code point (at most U+10FFFF) as UTF-8.
void appendUtf8(std::string& out, std::uint32_t c);

// A key that occurs more than once among a dictionary's keys, if any.
const std::string* repeatedKey(const std::vector<std::string>& keys);

// Each fills `root` and returns true, or fills `refusal` and returns false.
// `bytes` is within kPlistMaxFileSize.
bool readXmlPlist(std::string_view bytes, PlistValue& root, ReadRefusal& refusal);
bool readBinaryPlist(std::string_view bytes, PlistValue& root, ReadRefusal& refusal);

}  // namespace torvane::plist
