/*
 * Reads the text inside XML <integer> and <real> elements; both readers trim XML blanks from the
 * ends first. readIntegerText builds an unsigned 64-bit magnitude digit by digit with an overflow
 * check and keeps the sign apart, giving the value or the reason it was refused. readRealText
 * checks the text against a strict decimal grammar by hand and only then passes it to textToNumber
 * for the conversion.
 */
#include "PlistNumbers.h"

#include <cstdint>
#include <limits>

#include "NumberText.h"

namespace torvane {

namespace {

// Plain ASCII test, independent of the locale.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips a run of digits; false when there is none.
bool skipDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    // `at` is left just past the last digit, or unchanged when there was none.
    return at > start;
}

}  // namespace

// The four characters of XML's S production; no other Unicode space counts.
bool isXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimXmlSpace(std::string_view text) {
    while (!text.empty() && isXmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isXmlSpace(text.back())) text.remove_suffix(1);
    return text;
}

IntegerTextResult readIntegerText(std::string_view text) {
    text = trimXmlSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // An empty text or a lone sign gives the default result: no value, BadInteger.
    if (text.empty()) return {};
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t magnitude = 0;
    bool overflow = false;
    // Scanning goes on after an overflow, so "99999999999999999999x" is BadInteger rather than
    // IntegerOutOfRange.
    for (const char c : text) {
        if (!isDigit(c)) return {};
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // magnitude * 10 + digit fits exactly when magnitude <= (kMax - digit) / 10. For digit 6
        // that bound is 1844674407370955160, so a magnitude of 1844674407370955161 overflows while
        // with digit 5 it still fits.
        if (magnitude > (kMax - digit) / 10) {
            overflow = true;
        } else {
            magnitude = magnitude * 10 + digit;
        }
    }
    // A magnitude of 2^63 is allowed for negatives only, since -2^63 is the smallest int64.
    constexpr std::uint64_t kNegativeLimit = std::uint64_t{1} << 63;
    if (overflow || (negative && magnitude > kNegativeLimit)) {
        return {std::nullopt, ReadProblem::IntegerOutOfRange};
    }
    // "-0" is stored as non-negative, keeping zero unsigned; the problem field is not looked at
    // when a value is present.
    return {PlistInteger{negative && magnitude != 0, magnitude}, ReadProblem::BadInteger};
}

std::optional<double> readRealText(std::string_view text) {
    text = trimXmlSpace(text);
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const bool integerDigits = skipDigits(text, at);
    bool fractionDigits = false;
    if (at < text.size() && text[at] == '.') {
        ++at;
        fractionDigits = skipDigits(text, at);
    }
    // "5." and ".5" pass, but "." or "-" alone does not.
    if (!integerDigits && !fractionDigits) return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (!skipDigits(text, at)) return std::nullopt;
    }
    // Trailing text ends the read here: in "1.#INF" the scan stops at '#'.
    if (at != text.size()) return std::nullopt;
    // The grammar above is a subset of what textToNumber reads, and it reads
    // it to the nearest double.
    return textToNumber(text);
}

}  // namespace torvane
