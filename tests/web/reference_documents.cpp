// The native core's documents for the page's requests, read by the page's
// own C boundary (web/boundary) built natively, for comparing with what the
// page in a browser makes of the same settings.
//
//   reference_documents < REQUESTS
//
// One request a line: its bytes in hex, as the page's encoder writes them
// (web/src/core-module.js). For each one line: the three documents in write
// order, each in hex, separated by single spaces. A line that is no hex, or
// a request the boundary refuses, stops the tool with exit status 1, naming
// the line.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "BoundaryMessages.h"
#include "CoreBoundary.h"

namespace {

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<std::string> fromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const auto high = hexDigit(hex[i]);
        const auto low = hexDigit(hex[i + 1]);
        if (!high || !low) return std::nullopt;
        bytes.push_back(static_cast<char>(*high * 16 + *low));
    }
    return bytes;
}

std::string toHex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        hex.push_back(kDigits[byte >> 4]);
        hex.push_back(kDigits[byte & 15]);
    }
    return hex;
}

}  // namespace

int main() {
    std::string line;
    for (std::size_t number = 1; std::getline(std::cin, line); ++number) {
        const std::optional<std::string> request = fromHex(line);
        std::uint8_t* const answer =
            request ? torvane_build_documents(reinterpret_cast<const std::uint8_t*>(request->data()),
                                              static_cast<std::uint32_t>(request->size()))
                    : nullptr;
        if (answer == nullptr) {
            std::cerr << "reference_documents: line " << number
                      << (request ? " is a request the boundary refuses\n" : " is no hex\n");
            return 1;
        }
        const auto documents = torvane::testing::readAnswer(answer);
        torvane_free(answer);
        for (std::size_t i = 0; i < documents.size(); ++i) {
            std::cout << (i == 0 ? "" : " ") << toHex(documents[i].text);
        }
        std::cout << '\n';
    }
    return std::cout.flush() ? 0 : 1;
}
