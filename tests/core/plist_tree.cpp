// Prints what the property-list reader makes of each input, one line each,
// in a canonical form that tests compare with other readers:
//   accepted TREE | refused PROBLEM LINE SUBJECT
// TREE: {KEY:VALUE,...} with keys sorted by their UTF-8 bytes, [VALUE,...],
// s<hex of UTF-8> a string, i<decimal> an integer, r<hex of the 64 bits> a
// real, u<hex of the text> a real whose text is no number, t and f, and
// o<kind> for a date, data or UID. LINE is 0 when there is none, SUBJECT
// the hex of the refusal's subject ("-" when empty).
//
//   plist_tree FILE...      one line for each file
//   plist_tree -            records from standard input: a decimal length,
//                           a line feed, that many bytes
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "PlistReader.h"

namespace {

using torvane::PlistType;
using torvane::PlistValue;
using torvane::ReadProblem;

std::string hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0xF]);
    }
    return text;
}

void print(const PlistValue& value, std::string& out) {
    switch (value.type) {
        case PlistType::Dictionary: {
            std::vector<std::size_t> order(value.keys.size());
            for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
            std::sort(order.begin(), order.end(),
                      [&](std::size_t a, std::size_t b) { return value.keys[a] < value.keys[b]; });
            out.push_back('{');
            for (std::size_t i = 0; i < order.size(); ++i) {
                if (i > 0) out.push_back(',');
                out.append("s").append(hex(value.keys[order[i]])).push_back(':');
                print(value.items[order[i]], out);
            }
            out.push_back('}');
            return;
        }
        case PlistType::Array:
            out.push_back('[');
            for (std::size_t i = 0; i < value.items.size(); ++i) {
                if (i > 0) out.push_back(',');
                print(value.items[i], out);
            }
            out.push_back(']');
            return;
        case PlistType::String:
            out.append("s").append(hex(value.text));
            return;
        case PlistType::Integer:
            out.append("i");
            if (value.integer.negative) out.push_back('-');
            out.append(std::to_string(value.integer.magnitude));
            return;
        case PlistType::Real: {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &value.real, sizeof bits);
            std::string big(8, '\0');
            for (int i = 7; i >= 0; --i, bits >>= 8) big[i] = static_cast<char>(bits & 0xFF);
            out.append("r").append(hex(big));
            return;
        }
        case PlistType::UnreadableReal:
            out.append("u").append(hex(value.text));
            return;
        case PlistType::Boolean:
            out.append(value.boolean ? "t" : "f");
            return;
        case PlistType::Opaque:
            out.append("o").append(value.text);
            return;
    }
}

const char* problemName(ReadProblem problem) {
    static constexpr std::array<const char*, 45> kNames{{
        "Empty",
        "TooLarge",
        "Utf16",
        "NotPlist",
        "InvalidUtf8",
        "InvalidCharacter",
        "XmlSyntax",
        "XmlTruncated",
        "XmlEncoding",
        "XmlDoctype",
        "XmlDtdSubset",
        "XmlUnknownEntity",
        "XmlProcessingInstruction",
        "XmlCdata",
        "XmlUnknownElement",
        "XmlAttribute",
        "XmlUnexpectedText",
        "XmlElementInText",
        "XmlMismatchedTag",
        "XmlNotPlistRoot",
        "XmlPlistVersion",
        "XmlEmptyPlist",
        "XmlSecondValue",
        "XmlKeyOutsideDict",
        "XmlValueWithoutKey",
        "XmlKeyWithoutValue",
        "XmlAfterEnd",
        "BadInteger",
        "IntegerOutOfRange",
        "DuplicateKey",
        "TooDeep",
        "TooManyValues",
        "BinaryVersion",
        "BinaryTrailer",
        "BinaryOffset",
        "BinaryReference",
        "BinaryObject",
        "BinaryUnsupportedType",
        "BinaryString",
        "BinaryKeyNotString",
        "BinaryCycle",
        "WrongRootType",
        "NoKnownSwitch",
        "NoKnownKey",
        "BothFamilies",
    }};
    static_assert(static_cast<std::size_t>(ReadProblem::BothFamilies) == 44);
    return kNames[static_cast<std::size_t>(problem)];
}

std::string verdict(std::string_view bytes) {
    const torvane::PlistReadResult result = torvane::readPlist(bytes);
    if (!result.root) {
        const torvane::ReadRefusal& refusal = result.refusal;
        return std::string("refused ") + problemName(refusal.problem) + " " +
               std::to_string(refusal.line) + " " +
               (refusal.subject.empty() ? "-" : hex(refusal.subject));
    }
    std::string line = "accepted ";
    print(*result.root, line);
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: plist_tree FILE... | plist_tree -\n";
        return 2;
    }
    if (std::string(argv[1]) == "-") {
        std::string length;
        while (std::getline(std::cin, length)) {
            std::string bytes(std::stoul(length), '\0');
            if (!std::cin.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
                std::cerr << "input ends inside a record\n";
                return 1;
            }
            std::cout << verdict(bytes) << '\n';
        }
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::cerr << "cannot read " << argv[i] << "\n";
            return 1;
        }
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        std::cout << verdict(bytes) << '\n';
    }
    return 0;
}
