// Binary property lists ("bplist00"): a header, the objects, a table of
// their offsets and a 32-byte trailer that says where the table is and how
// wide its entries and the objects' references are. Every offset, length
// and reference read from the file is checked against the bytes that are
// really there before it is used. References may be shared, so the same
// object can be reached many times (the tree's size is capped by
// TreeBudget) or, in a damaged file, from inside itself (refused).

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "PlistParsers.h"

namespace torvane::plist {

namespace {

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kTrailerSize = 32;

// Object markers: the high four bits give the type, the low four a size.
enum Marker : unsigned {
    kSimple = 0x0,  // 0x08 false, 0x09 true
    kInteger = 0x1,
    kReal = 0x2,
    kDate = 0x3,
    kData = 0x4,
    kAsciiString = 0x5,
    kUtf16String = 0x6,
    kUid = 0x8,
    kArray = 0xA,
    kDictionary = 0xD,
};
// A size of 15 in the low bits: the real size follows as an integer object.
constexpr unsigned kSizeFollows = 0xF;

class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}

    bool read(PlistValue& root) { return readTrailer() && readObject(topObject_, 0, root); }
    const ReadRefusal& refusal() const { return refusal_; }

private:
    std::string_view bytes_;
    unsigned offsetSize_ = 0;
    unsigned referenceSize_ = 0;
    std::uint64_t objectCount_ = 0;
    std::uint64_t topObject_ = 0;
    // Objects lie between the header and the offset table.
    std::size_t objectsEnd_ = 0;
    // The containers being read, outermost first: a reference to one of
    // them is a cycle.
    std::array<std::uint64_t, kPlistMaxDepth> path_{};
    std::size_t pathLength_ = 0;
    TreeBudget budget_;
    ReadRefusal refusal_;

    bool fail(ReadProblem problem, std::string_view subject = {}) {
        refusal_.problem = problem;
        refusal_.subject = std::string(subject);
        return false;
    }

    // Whether `length` bytes from `at` lie within the objects.
    bool fits(std::size_t at, std::uint64_t length) const {
        return at <= objectsEnd_ && length <= objectsEnd_ - at;
    }
    // A big-endian unsigned number of 1 to 8 bytes the caller has checked.
    std::uint64_t bigEndian(std::size_t at, std::size_t size) const {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            value = value << 8 | static_cast<unsigned char>(bytes_[at + i]);
        }
        return value;
    }

    bool readTrailer();
    bool offsetOf(std::uint64_t reference, std::size_t& offset);
    bool referenceAt(std::size_t at, std::uint64_t& reference);
    bool readCount(std::size_t& at, unsigned low, std::uint64_t& count);
    bool readInteger(std::size_t at, unsigned low, PlistValue& out);
    bool readString(std::size_t at, unsigned type, unsigned low, std::string& out);
    bool readKey(std::uint64_t reference, std::string& out);
    bool readObject(std::uint64_t reference, int depth, PlistValue& out);
    bool readContainer(std::uint64_t reference, std::size_t at, unsigned type, unsigned low,
                       int depth, PlistValue& out);
};

bool BinaryReader::readTrailer() {
    if (bytes_.size() < kHeaderSize + 2 + kTrailerSize) return fail(ReadProblem::BinaryTrailer);
    const std::size_t trailer = bytes_.size() - kTrailerSize;
    offsetSize_ = static_cast<unsigned char>(bytes_[trailer + 6]);
    referenceSize_ = static_cast<unsigned char>(bytes_[trailer + 7]);
    objectCount_ = bigEndian(trailer + 8, 8);
    topObject_ = bigEndian(trailer + 16, 8);
    const std::uint64_t tableOffset = bigEndian(trailer + 24, 8);
    const bool sizesValid =
        offsetSize_ >= 1 && offsetSize_ <= 8 && referenceSize_ >= 1 && referenceSize_ <= 8;
    // At least one object byte before the table, the whole table before
    // the trailer.
    const bool tableInside = tableOffset > kHeaderSize && tableOffset <= trailer && sizesValid &&
                             objectCount_ <= (trailer - tableOffset) / offsetSize_;
    if (!sizesValid || !tableInside || objectCount_ == 0 || topObject_ >= objectCount_) {
        return fail(ReadProblem::BinaryTrailer);
    }
    objectsEnd_ = static_cast<std::size_t>(tableOffset);
    return true;
}

bool BinaryReader::offsetOf(std::uint64_t reference, std::size_t& offset) {
    // reference < objectCount_, whose entries all lie before the trailer.
    const std::size_t entry = objectsEnd_ + static_cast<std::size_t>(reference) * offsetSize_;
    const std::uint64_t value = bigEndian(entry, offsetSize_);
    if (value < kHeaderSize || value >= objectsEnd_) return fail(ReadProblem::BinaryOffset);
    offset = static_cast<std::size_t>(value);
    return true;
}

bool BinaryReader::referenceAt(std::size_t at, std::uint64_t& reference) {
    reference = bigEndian(at, referenceSize_);
    return reference < objectCount_ || fail(ReadProblem::BinaryReference);
}

// The element count or byte length of an object; `at` is just past its
// marker and ends past the count.
bool BinaryReader::readCount(std::size_t& at, unsigned low, std::uint64_t& count) {
    if (low != kSizeFollows) {
        count = low;
        return true;
    }
    if (!fits(at, 1)) return fail(ReadProblem::BinaryObject);
    const auto marker = static_cast<unsigned char>(bytes_[at]);
    const std::size_t size = std::size_t{1} << (marker & 0x0F);
    if ((marker >> 4) != kInteger || (marker & 0x0F) > 3 || !fits(at + 1, size)) {
        return fail(ReadProblem::BinaryObject);
    }
    count = bigEndian(at + 1, size);
    at += 1 + size;
    return true;
}

// 1, 2 and 4 bytes are unsigned, 8 signed; 16 bytes only for what fits
// in -2^63 .. 2^64 - 1 (numbers from 2^63 on are written that way).
bool BinaryReader::readInteger(std::size_t at, unsigned low, PlistValue& out) {
    if (low > 4) return fail(ReadProblem::BinaryObject);
    const std::size_t size = std::size_t{1} << low;
    if (!fits(at, size)) return fail(ReadProblem::BinaryObject);
    out.type = PlistType::Integer;
    constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
    std::uint64_t value = bigEndian(at + (size == 16 ? 8 : 0), size == 16 ? 8 : size);
    bool negative = false;
    if (size == 8) {
        negative = (value & kSignBit) != 0;
    } else if (size == 16) {
        const std::uint64_t high = bigEndian(at, 8);
        negative = high != 0;
        if (negative && (high != ~std::uint64_t{0} || (value & kSignBit) == 0)) {
            return fail(ReadProblem::IntegerOutOfRange);
        }
    }
    out.integer.negative = negative;
    out.integer.magnitude = negative ? ~value + 1 : value;
    return true;
}

// ASCII (one byte a character) or UTF-16BE (two bytes a unit), to UTF-8.
bool BinaryReader::readString(std::size_t at, unsigned type, unsigned low, std::string& out) {
    std::uint64_t count = 0;
    if (!readCount(at, low, count)) return false;
    const std::uint64_t unitSize = type == kAsciiString ? 1 : 2;
    if (count > (objectsEnd_ - std::min(at, objectsEnd_)) / unitSize) {
        return fail(ReadProblem::BinaryObject);
    }
    const auto units = static_cast<std::size_t>(count);
    if (type == kAsciiString) {
        const std::string_view text = bytes_.substr(at, units);
        for (const char c : text) {
            if (static_cast<unsigned char>(c) >= 0x80) return fail(ReadProblem::BinaryString);
        }
        out.assign(text);
    } else {
        out.reserve(units * 3);
        for (std::size_t i = 0; i < units; ++i) {
            std::uint32_t c = static_cast<std::uint32_t>(bigEndian(at + 2 * i, 2));
            if (c >= 0xDC00 && c <= 0xDFFF) return fail(ReadProblem::BinaryString);
            if (c >= 0xD800 && c <= 0xDBFF) {
                const auto next =
                    i + 1 < units ? static_cast<std::uint32_t>(bigEndian(at + 2 * i + 2, 2)) : 0;
                if (next < 0xDC00 || next > 0xDFFF) return fail(ReadProblem::BinaryString);
                c = 0x10000 + ((c - 0xD800) << 10) + (next - 0xDC00);
                ++i;
            }
            appendUtf8(out, c);
        }
    }
    return budget_.takeText(out.size()) || fail(ReadProblem::TooManyValues);
}

// A dictionary's key: a string, counted as text but not as a value.
bool BinaryReader::readKey(std::uint64_t reference, std::string& out) {
    std::size_t offset = 0;
    if (!offsetOf(reference, offset)) return false;
    const auto marker = static_cast<unsigned char>(bytes_[offset]);
    const unsigned type = marker >> 4;
    if (type != kAsciiString && type != kUtf16String) return fail(ReadProblem::BinaryKeyNotString);
    return readString(offset + 1, type, marker & 0x0F, out);
}

bool BinaryReader::readObject(std::uint64_t reference, int depth, PlistValue& out) {
    for (std::size_t i = 0; i < pathLength_; ++i) {
        if (path_[i] == reference) return fail(ReadProblem::BinaryCycle);
    }
    if (!budget_.takeValues(1)) return fail(ReadProblem::TooManyValues);
    std::size_t offset = 0;
    if (!offsetOf(reference, offset)) return false;
    const auto marker = static_cast<unsigned char>(bytes_[offset]);
    const unsigned type = marker >> 4;
    const unsigned low = marker & 0x0F;
    const std::size_t at = offset + 1;
    switch (type) {
        case kSimple:
            if (marker != 0x08 && marker != 0x09) return fail(ReadProblem::BinaryUnsupportedType);
            out.type = PlistType::Boolean;
            out.boolean = marker == 0x09;
            return true;
        case kInteger:
            return readInteger(at, low, out);
        case kReal: {
            if ((low != 2 && low != 3) || !fits(at, std::size_t{1} << low)) {
                return fail(ReadProblem::BinaryObject);
            }
            out.type = PlistType::Real;
            if (low == 2) {
                const auto bits = static_cast<std::uint32_t>(bigEndian(at, 4));
                float single = 0;
                std::memcpy(&single, &bits, sizeof single);
                out.real = single;
            } else {
                const std::uint64_t bits = bigEndian(at, 8);
                std::memcpy(&out.real, &bits, sizeof out.real);
            }
            return true;
        }
        case kDate:
        case kData:
        case kUid: {
            std::uint64_t length = 8;
            std::size_t contents = at;
            if (type == kDate && low != 3) return fail(ReadProblem::BinaryObject);
            if (type == kUid) length = low + 1;
            if (type == kData && !readCount(contents, low, length)) return false;
            if (!fits(contents, length)) return fail(ReadProblem::BinaryObject);
            out.type = PlistType::Opaque;
            out.text = type == kDate ? "date" : type == kData ? "data" : "UID";
            return true;
        }
        case kAsciiString:
        case kUtf16String:
            out.type = PlistType::String;
            return readString(at, type, low, out.text);
        case kArray:
        case kDictionary:
            return readContainer(reference, at, type, low, depth, out);
        default:
            return fail(ReadProblem::BinaryUnsupportedType);
    }
}

// An array's references to its items, or a dictionary's to its keys and
// then to its values.
bool BinaryReader::readContainer(std::uint64_t reference, std::size_t at, unsigned type,
                                 unsigned low, int depth, PlistValue& out) {
    if (depth + 1 > kPlistMaxDepth) return fail(ReadProblem::TooDeep);
    std::uint64_t count = 0;
    if (!readCount(at, low, count)) return false;
    const bool isDictionary = type == kDictionary;
    const std::uint64_t lists = isDictionary ? 2 : 1;
    if (count > (objectsEnd_ - std::min(at, objectsEnd_)) / referenceSize_ / lists) {
        return fail(ReadProblem::BinaryObject);
    }
    const auto size = static_cast<std::size_t>(count);
    // Each item costs at least one value: no more room is made than the
    // budget has left.
    if (!budget_.hasRoom(size)) return fail(ReadProblem::TooManyValues);

    out.type = isDictionary ? PlistType::Dictionary : PlistType::Array;
    if (isDictionary) {
        out.keys.resize(size);
        for (std::size_t i = 0; i < size; ++i) {
            std::uint64_t key = 0;
            if (!referenceAt(at + i * referenceSize_, key) || !readKey(key, out.keys[i]))
                return false;
        }
        if (const std::string* repeated = repeatedKey(out.keys)) {
            return fail(ReadProblem::DuplicateKey, *repeated);
        }
    }
    out.items.resize(size);
    const std::size_t valuesAt = at + (isDictionary ? size * referenceSize_ : 0);
    path_[pathLength_++] = reference;
    for (std::size_t i = 0; i < size; ++i) {
        std::uint64_t child = 0;
        if (!referenceAt(valuesAt + i * referenceSize_, child) ||
            !readObject(child, depth + 1, out.items[i])) {
            return false;
        }
    }
    --pathLength_;
    return true;
}

}  // namespace

bool readBinaryPlist(std::string_view bytes, PlistValue& root, ReadRefusal& refusal) {
    BinaryReader reader(bytes);
    if (reader.read(root)) return true;
    refusal = reader.refusal();
    return false;
}

}  // namespace torvane::plist
