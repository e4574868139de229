// The native core's documents for settings given as text, for comparing with
// what the page in a browser makes of the same settings.
//
//   reference_documents < CASES
//
// One case a line: FLAGS ORDER H1 M1 H2 M2, separated by single spaces.
//   FLAGS  six characters 0 or 1: battery call-out, single row, show task
//          bar, lock screen 3G to 2G, timed background clean-up, timed sleep
//   ORDER  the switch labels top to bottom, each as GBK bytes in hex,
//          separated by commas; "-" for no rows
//   H1 M1 H2 M2  the four sleep texts as GBK bytes in hex; "-" for empty
// For each case one line: the three documents in write order, each in hex,
// separated by single spaces. A malformed line stops the tool with exit
// status 1, naming the line.
#include <array>
#include <cstddef>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Documents.h"

namespace {

using torvane::GeneratorSettings;
using torvane::Text;

constexpr std::array<bool GeneratorSettings::*, 6> kFlags{
    &GeneratorSettings::batteryCallout,   &GeneratorSettings::singleRow,
    &GeneratorSettings::showTaskBar,      &GeneratorSettings::lockScreen3GTo2G,
    &GeneratorSettings::timedBackgroundCleanup, &GeneratorSettings::timedSleep,
};

constexpr std::array<Text GeneratorSettings::*, 4> kSleepTexts{
    &GeneratorSettings::sleepBeginHours, &GeneratorSettings::sleepBeginMinutes,
    &GeneratorSettings::sleepEndHours, &GeneratorSettings::sleepEndMinutes,
};

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// "-" is the empty text; a text never holds a zero byte.
std::optional<Text> fromHex(const std::string& hex) {
    if (hex == "-") return Text{};
    if (hex.empty() || hex.size() % 2 != 0) return std::nullopt;
    Text text;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const auto high = hexDigit(hex[i]);
        const auto low = hexDigit(hex[i + 1]);
        if (!high || !low || (*high == 0 && *low == 0)) return std::nullopt;
        text.push_back(static_cast<char>(*high * 16 + *low));
    }
    return text;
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

std::optional<GeneratorSettings> readCase(const std::string& line) {
    std::istringstream fields(line);
    std::string flags, order;
    std::array<std::string, 4> texts;
    if (!(fields >> flags >> order >> texts[0] >> texts[1] >> texts[2] >> texts[3])) return std::nullopt;
    std::string rest;
    if (fields >> rest || flags.size() != kFlags.size()) return std::nullopt;

    GeneratorSettings settings;
    for (std::size_t i = 0; i < kFlags.size(); ++i) {
        if (flags[i] != '0' && flags[i] != '1') return std::nullopt;
        settings.*kFlags[i] = flags[i] == '1';
    }
    if (order != "-") {
        std::istringstream labels(order);
        std::string label;
        while (std::getline(labels, label, ',')) {
            const auto text = fromHex(label);
            if (!text || text->empty()) return std::nullopt;
            settings.switchOrder.push_back(*text);
        }
    }
    for (std::size_t i = 0; i < kSleepTexts.size(); ++i) {
        const auto text = fromHex(texts[i]);
        if (!text) return std::nullopt;
        settings.*kSleepTexts[i] = *text;
    }
    return settings;
}

}  // namespace

int main() {
    std::string line;
    for (std::size_t number = 1; std::getline(std::cin, line); ++number) {
        const std::optional<GeneratorSettings> settings = readCase(line);
        if (!settings) {
            std::cerr << "reference_documents: line " << number << " is not a case\n";
            return 1;
        }
        const torvane::DocumentSet documents = torvane::buildDocuments(*settings);
        for (std::size_t i = 0; i < documents.size(); ++i) {
            std::cout << (i == 0 ? "" : " ") << toHex(documents[i].text);
        }
        std::cout << '\n';
    }
    return std::cout.flush() ? 0 : 1;
}
