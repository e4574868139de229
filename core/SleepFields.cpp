/*
 * Provides the sleep fields' editing rules for any code-unit type. Two templates, a saturating
 * atoi-style reader and a one-step move that wraps around the field's range, are instantiated once
 * each for GBK bytes, char16_t and wchar_t by the public overloads. A compile-time check keeps
 * kSleepFields in role order, so sleepField can index the table directly.
 */
#include "SleepFields.h"

#include <algorithm>
#include <climits>
#include <type_traits>

namespace torvane {
namespace {

// Run at compile time: reordering the table or the enum fails the build instead of making
// sleepField return the wrong field.
constexpr bool isOrderedByRole() {
    for (std::size_t i = 0; i < kSleepFields.size(); ++i) {
        if (static_cast<std::size_t>(kSleepFields[i].role) != i) return false;
    }
    return true;
}
static_assert(isOrderedByRole(), "sleepField(role) indexes the table by role");

// A unit's value, never negative: a GBK byte above 0x7F is no blank or digit
// even where char is signed.
template <typename Unit>
std::uint32_t valueOf(Unit unit) {
    // Converting through the unsigned type of the same width turns a GBK lead byte such as 0xB0
    // into 176, which is neither blank nor digit.
    return static_cast<std::make_unsigned_t<Unit>>(unit);
}

// The range '\t' to '\r' covers tab, line feed, vertical tab, form feed and carriage return.
bool isBlank(std::uint32_t unit) { return unit == ' ' || (unit >= '\t' && unit <= '\r'); }
bool isDigit(std::uint32_t unit) { return unit >= '0' && unit <= '9'; }

template <typename Unit>
int readLeadingInteger(std::basic_string_view<Unit> text) {
    std::size_t at = 0;
    while (at < text.size() && isBlank(valueOf(text[at]))) ++at;
    bool negative = false;
    // Only one sign is taken: "--5" stops at the second minus, reads no digits and gives 0.
    if (at < text.size() && (valueOf(text[at]) == '+' || valueOf(text[at]) == '-')) {
        negative = valueOf(text[at]) == '-';
        ++at;
    }
    // One past INT_MAX is as far as the magnitude needs to go: -INT_MAX - 1
    // is INT_MIN, and anything larger saturates.
    constexpr long long kLargest = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    for (; at < text.size() && isDigit(valueOf(text[at])); ++at) {
        // Capping at each step keeps magnitude * 10 + 9 inside long long. For "99999999999" the
        // value saturates at INT_MAX, and for "-99999999999" it gives exactly INT_MIN.
        magnitude = std::min(magnitude * 10 + (valueOf(text[at]) - '0'), kLargest);
    }
    const long long value = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

template <typename Unit>
int step(std::basic_string_view<Unit> text, const SleepField& field, bool up) {
    // The sum is done in long long, so a text reading INT_MAX or INT_MIN does not overflow by one.
    const long long next = static_cast<long long>(readLeadingInteger(text)) + (up ? 1 : -1);
    // For hours (0 to 23), "23" up gives 24, which wraps to 0, and "0" down gives -1, which wraps
    // to 23. An out-of-range text such as "50" up also lands on 0, and "abc" up reads 0 and gives
    // 1.
    if (next < field.minimum || next > field.maximum) return up ? field.minimum : field.maximum;
    return static_cast<int>(next);
}

}  // namespace

int leadingInteger(std::string_view text) { return readLeadingInteger(text); }
int leadingInteger(std::u16string_view text) { return readLeadingInteger(text); }
int leadingInteger(std::wstring_view text) { return readLeadingInteger(text); }

int steppedValue(std::string_view text, const SleepField& field, bool up) { return step(text, field, up); }
int steppedValue(std::u16string_view text, const SleepField& field, bool up) { return step(text, field, up); }
int steppedValue(std::wstring_view text, const SleepField& field, bool up) { return step(text, field, up); }

}  // namespace torvane
