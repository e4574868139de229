#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

enum class PlistType {
    Dictionary,
    Array,
    String,
    Integer,
    Real,
    // An XML <real> whose text is no number ("1.#INF", as this program
    // writes an overflowing time): kept, so that the one value is skipped
    // rather than the whole file refused.
    UnreadableReal,
    Boolean,
    // <date>, <data> and their binary forms, and binary UIDs: never the
    // value of a setting, so only their kind is kept.
    Opaque,
};

// A whole number from -2^63 to 2^64 - 1, as sign and magnitude.
struct PlistInteger {
    bool negative = false;  // never set for zero
    std::uint64_t magnitude = 0;

    bool is(std::int64_t value) const {
        return value < 0 ? negative && magnitude == 0 - static_cast<std::uint64_t>(value)
                         : !negative && magnitude == static_cast<std::uint64_t>(value);
    }
    // The nearest double.
    double toDouble() const {
        const auto value = static_cast<double>(magnitude);
        return negative ? -value : value;
    }
};

// One value of a property list, with everything below it.
struct PlistValue {
    PlistType type = PlistType::Opaque;
    bool boolean = false;
    PlistInteger integer;
    double real = 0.0;
    // String: the text (UTF-8). Real from XML and UnreadableReal: the text
    // as the file writes it. Opaque: "date", "data" or "UID".
    std::string text;
    // Dictionary: the keys in file order, each unique, and their values in
    // `items` at the same index. Array: the items.
    std::vector<std::string> keys;
    std::vector<PlistValue> items;

    // The value of a dictionary's key; null when there is none.
    const PlistValue* find(std::string_view key) const;
};

}  // namespace torvane
