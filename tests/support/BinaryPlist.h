/*
 * BinaryPlistBuilder keeps a list of encoded objects whose position in the list is the reference
 * other objects use for them. The add methods append one object and return that position; replace
 * overwrites one in place. Children must be added before the containers that name them, unless a
 * placeholder is replaced later to close a cycle. build then writes the "bplist00" header, every
 * object in list order, the offset table and the trailer.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "PlistValue.h"

namespace torvane::testing {

// Builds binary property lists object by object, so that tests can make
// any graph of references (shared, cyclic, out of range) and any trailer.
class BinaryPlistBuilder {
public:
    // Each reference in an array or dictionary takes referenceSize bytes; bigEndian keeps only the
    // low bytes, so with size 1 a reference of 256 is written as 0.
    explicit BinaryPlistBuilder(unsigned referenceSize = 1) : referenceSize_(referenceSize) {}

    // Each returns the new object's reference.
    std::uint64_t add(std::string encoded) {
        objects_.push_back(std::move(encoded));
        // The reference is the index in objects_, so the first object added is 0.
        return objects_.size() - 1;
    }
    std::uint64_t ascii(const std::string& text) {
        return add(withCount(0x50, text.size()) + text);
    }
    std::uint64_t integer(std::int64_t value) {
        // Marker 0x13 is an integer of 2^3 = 8 bytes, so a negative value goes out as its two's
        // complement.
        return add("\x13" + bigEndian(static_cast<std::uint64_t>(value), 8));
    }
    std::uint64_t real(double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        // Marker 0x23 is an 8-byte real, written as the big-endian bits of the double.
        return add("\x23" + bigEndian(bits, 8));
    }
    std::uint64_t boolean(bool value) { return add(value ? "\x09" : "\x08"); }
    std::uint64_t array(const std::vector<std::uint64_t>& items) {
        return add(withCount(0xA0, items.size()) + references(items));
    }
    std::uint64_t dictionary(const std::vector<std::uint64_t>& keys,
                             const std::vector<std::uint64_t>& values) {
        // The count in the marker comes from keys alone; all key references come first, then all
        // value references.
        return add(withCount(0xD0, keys.size()) + references(keys) + references(values));
    }
    // Sets an object that was added as a placeholder, for cycles.
    void replace(std::uint64_t reference, std::string encoded) {
        // The reference must be one returned earlier by this builder.
        objects_[reference] = std::move(encoded);
    }
    // Encodes without adding. For a cycle, add a placeholder, add the objects that refer to it,
    // then replace the placeholder with arrayObject of references back to them.
    std::string arrayObject(const std::vector<std::uint64_t>& items) const {
        return withCount(0xA0, items.size()) + references(items);
    }

    // The whole file with `top` as its root; offsets are 2 bytes wide.
    std::string build(std::uint64_t top) const {
        std::string file = "bplist00";
        std::vector<std::uint64_t> offsets;
        for (const std::string& object : objects_) {
            // Offsets count from the start of the file, so the first object sits at 8, just after
            // the header.
            offsets.push_back(file.size());
            file += object;
        }
        const std::uint64_t tableOffset = file.size();
        // Offsets take kOffsetSize bytes, so an object starting beyond 65535 gets a truncated
        // offset.
        for (const std::uint64_t offset : offsets) file += bigEndian(offset, kOffsetSize);
        // The 32-byte trailer starts with six zero bytes, then the offset size and the reference
        // size.
        file += std::string(6, '\0');
        file.push_back(static_cast<char>(kOffsetSize));
        file.push_back(static_cast<char>(referenceSize_));
        // Then the object count, the root reference and the offset of the table, each as 8
        // big-endian bytes.
        file += bigEndian(objects_.size(), 8) + bigEndian(top, 8) + bigEndian(tableOffset, 8);
        return file;
    }

    // A tree of values, each object written once (no sharing).
    std::uint64_t addTree(const PlistValue& value) {
        switch (value.type) {
            case PlistType::Dictionary: {
                std::vector<std::uint64_t> keys;
                std::vector<std::uint64_t> values;
                for (const std::string& key : value.keys) keys.push_back(ascii(key));
                // Keys are added as strings first and values after, paired by position in
                // value.keys and value.items.
                for (const PlistValue& item : value.items) values.push_back(addTree(item));
                return dictionary(keys, values);
            }
            case PlistType::Array: {
                std::vector<std::uint64_t> items;
                for (const PlistValue& item : value.items) items.push_back(addTree(item));
                return array(items);
            }
            case PlistType::String:
                return ascii(value.text);
            case PlistType::Integer:
                // A negative integer is formed as 0 minus its magnitude, so magnitude 5 marked
                // negative is written as -5.
                return integer(static_cast<std::int64_t>(value.integer.negative
                                                             ? 0 - value.integer.magnitude
                                                             : value.integer.magnitude));
            case PlistType::Real:
                return real(value.real);
            case PlistType::Boolean:
                return boolean(value.boolean);
            default:
                // Any other type is written as the single byte 0x00, the null object.
                return add(std::string(1, '\0'));
        }
    }

    static std::string bigEndian(std::uint64_t value, unsigned size) {
        std::string bytes(size, '\0');
        // Fills from the last byte backwards: 0x0102 with size 2 gives 01 02, and a size too small
        // for the value drops its high bytes.
        for (unsigned i = size; i-- > 0; value >>= 8) bytes[i] = static_cast<char>(value & 0xFF);
        return bytes;
    }

private:
    static constexpr unsigned kOffsetSize = 2;
    unsigned referenceSize_;
    std::vector<std::string> objects_;

    static std::string withCount(unsigned marker, std::size_t count) {
        // Counts up to 14 go in the marker's low nibble. From 15 on, the nibble is 0xF and a
        // 2-byte integer object follows: 20 array items give A F, 11, 00 14.
        if (count < 15) return std::string(1, static_cast<char>(marker | count));
        return std::string(1, static_cast<char>(marker | 0xF)) + "\x11" + bigEndian(count, 2);
    }
    std::string references(const std::vector<std::uint64_t>& items) const {
        std::string bytes;
        // Each reference is written big-endian in referenceSize_ bytes, in the order given.
        for (const std::uint64_t item : items) bytes += bigEndian(item, referenceSize_);
        return bytes;
    }
};

}  // namespace torvane::testing
