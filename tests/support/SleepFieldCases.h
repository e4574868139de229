/*
 * Reads the sleep-field cases from tab-separated text into SleepFieldCase records.
 * readSleepFieldCases cuts the text into lines and skips blank lines and lines starting with '#'.
 * It hands every other line to detail::caseOf, which splits the line at tabs and picks Read, Step
 * or Typed by the first column and the exact column count. Text columns are JSON string literals,
 * decoded to UTF-16 by jsonString, and numbers are read by integer. A line that fits no kind is
 * kept in problems under its line number rather than dropped, so a test can fail on it.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "SleepFieldCaseText.h"

namespace torvane::testing {

// The cases of tests/cases/sleep-fields.tsv (compiled in as
// kSleepFieldCaseText), which the page's tests read as well.

enum class SleepFieldCaseKind { Read, Step, Typed };

// One parsed line; which fields mean anything depends on kind, and line is the 1-based line of the
// text, counting blank and comment lines.
struct SleepFieldCase {
    std::size_t line;
    SleepFieldCaseKind kind;
    std::string field;    // Step: the setting the field fills
    std::u16string text;  // the field's text, or what is typed
    bool up = false;      // Step: up or down
    int value = 0;        // Read, Step: the number read or written
    std::u16string kept;  // Typed: what the filter keeps
};

struct SleepFieldCaseFile {
    std::vector<SleepFieldCase> cases;
    std::vector<std::string> problems;  // lines that are no case, each named
};

namespace detail {

// Code points from 0x10000 become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, so the high
// unit is 0xD800 + 0x3D = 0xD83D and the low unit is 0xDC00 + 0x200 = 0xDE00; smaller values are
// pushed as one unit.
inline void appendUnit(std::u16string& text, std::uint32_t codePoint) {
    if (codePoint >= 0x10000) {
        codePoint -= 0x10000;
        text.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
        text.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
    } else {
        text.push_back(static_cast<char16_t>(codePoint));
    }
}

// An empty run gives 0 and any non-hex character gives nullopt; the only caller passes exactly
// four digits, so the value stays at or below 0xFFFF.
inline std::optional<std::uint32_t> hexValue(std::string_view digits) {
    std::uint32_t value = 0;
    for (const char c : digits) {
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

// A JSON string literal as UTF-16 units: its escapes, and UTF-8 for the rest.
inline std::optional<std::u16string> jsonString(std::string_view literal) {
    // Both quotes are needed, so a lone '"' fails the size check.
    if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"') return std::nullopt;
    const std::string_view body = literal.substr(1, literal.size() - 2);
    std::u16string text;
    for (std::size_t at = 0; at < body.size();) {
        const auto byte = static_cast<unsigned char>(body[at]);
        if (byte == '\\') {
            // A backslash as the body's last character starts an escape with nothing after it.
            if (at + 1 >= body.size()) return std::nullopt;
            const char escape = body[at + 1];
            at += 2;
            switch (escape) {
            case '"': text.push_back(u'"'); break;
            case '\\': text.push_back(u'\\'); break;
            case '/': text.push_back(u'/'); break;
            case 'b': text.push_back(u'\b'); break;
            case 'f': text.push_back(u'\f'); break;
            case 'n': text.push_back(u'\n'); break;
            case 'r': text.push_back(u'\r'); break;
            case 't': text.push_back(u'\t'); break;
            case 'u': {
                const auto unit = at + 4 <= body.size() ? hexValue(body.substr(at, 4)) : std::nullopt;
                if (!unit) return std::nullopt;
                text.push_back(static_cast<char16_t>(*unit));
                at += 4;
                break;
            }
            default: return std::nullopt;
            }
        } else if (byte == '"' || byte < 0x20) {
            return std::nullopt;
        } else {
            // The lead byte gives the sequence length, and 0x7F >> length keeps its payload bits:
            // 0x1F for 2 bytes, 0x0F for 3 and 0x07 for 4; each later byte adds its low 6 bits.
            const std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            // A sequence cut off by the closing quote refuses the whole literal.
            if (at + length > body.size()) return std::nullopt;
            std::uint32_t codePoint = length == 1 ? byte : byte & (0x7F >> length);
            for (std::size_t i = 1; i < length; ++i) {
                codePoint = codePoint << 6 | (static_cast<unsigned char>(body[at + i]) & 0x3F);
            }
            appendUnit(text, codePoint);
            at += length;
        }
    }
    return text;
}

// Takes an optional '-' and at most 10 digits, so the value fits in long long before the range
// check: "2147483648" is read and then refused, while "-2147483648" is kept; "", "-" and a leading
// '+' give nullopt.
inline std::optional<int> integer(std::string_view digits) {
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    if (digits.empty() || digits.size() > 10) return std::nullopt;
    long long value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    value = negative ? -value : value;
    if (value < -2147483648LL || value > 2147483647LL) return std::nullopt;
    return static_cast<int>(value);
}

// Always returns at least one column: an empty line gives one empty column, and a trailing tab
// adds an empty last column, which then fails caseOf's exact count.
inline std::vector<std::string_view> columnsOf(std::string_view line) {
    std::vector<std::string_view> columns;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        columns.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return columns;
        start = tab + 1;
    }
}

inline std::optional<SleepFieldCase> caseOf(std::string_view line, std::size_t number) {
    const std::vector<std::string_view> columns = columnsOf(line);
    // Starts as Read; the step and typed branches set their own kind.
    SleepFieldCase one{number, SleepFieldCaseKind::Read, {}, {}, false, 0, {}};
    // columns[0] always exists, because columnsOf returns at least one column.
    if (columns[0] == "read" && columns.size() == 3) {
        const auto text = jsonString(columns[1]);
        const auto value = integer(columns[2]);
        if (!text || !value) return std::nullopt;
        one.text = *text;
        one.value = *value;
        return one;
    }
    // Layout is step, field, text, up or down, value; the field name is taken as written.
    if (columns[0] == "step" && columns.size() == 5) {
        const auto text = jsonString(columns[2]);
        const auto value = integer(columns[4]);
        if (!text || !value || (columns[3] != "up" && columns[3] != "down")) return std::nullopt;
        one.kind = SleepFieldCaseKind::Step;
        one.field = std::string(columns[1]);
        one.text = *text;
        one.up = columns[3] == "up";
        one.value = *value;
        return one;
    }
    if (columns[0] == "typed" && columns.size() == 3) {
        const auto text = jsonString(columns[1]);
        const auto kept = jsonString(columns[2]);
        if (!text || !kept) return std::nullopt;
        one.kind = SleepFieldCaseKind::Typed;
        one.text = *text;
        one.kept = *kept;
        return one;
    }
    // An unknown first word or a wrong column count ends here.
    return std::nullopt;
}

}  // namespace detail

// Every case of the file; blank lines and lines starting with # are none.
inline SleepFieldCaseFile readSleepFieldCases(std::string_view file = kSleepFieldCaseText) {
    SleepFieldCaseFile read;
    std::size_t number = 0;
    while (!file.empty()) {
        // Counted before the skip, so comment and blank lines still count toward the line number
        // that problems and cases report.
        ++number;
        const std::size_t end = file.find('\n');
        const std::string_view line = file.substr(0, end);
        // Without a final '\n' the rest is the last line, and a text ending in '\n' yields no
        // extra empty line; a '\r' before the '\n' stays part of the line.
        file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        if (const auto one = detail::caseOf(line, number)) {
            read.cases.push_back(*one);
        } else {
            read.problems.push_back("sleep-fields.tsv, line " + std::to_string(number) + " is no case: " +
                                    std::string(line));
        }
    }
    return read;
}

}  // namespace torvane::testing
