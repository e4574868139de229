#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "GeneratorSettings.h"
#include "Text.h"

namespace torvane {

// The four sleep fields: hours and minutes of the begin and the end of the
// daily sleep window, as both front ends show them, and the rules of their
// editing that both follow.

enum class SleepFieldRole : std::size_t { BeginHours, BeginMinutes, EndHours, EndMinutes };

struct SleepField {
    SleepFieldRole role;
    std::string_view settingName;     // the member's name, which the page names its field after
    std::string_view accessibleName;  // UTF-8: what a screen reader calls the field
    std::string_view startingText;    // ASCII digits, so the same bytes in GBK
    int minimum;                      // the range the up and down steps wrap around
    int maximum;
    Text GeneratorSettings::*setting;  // the text of the field in the settings
};

// In role order, which is also the order the window reads the fields and
// the page's request carries them.
inline constexpr std::array<SleepField, 4> kSleepFields{{
    {SleepFieldRole::BeginHours, "sleepBeginHours", u8"睡眠开始（小时）", "0", 0, 23,
     &GeneratorSettings::sleepBeginHours},
    {SleepFieldRole::BeginMinutes, "sleepBeginMinutes", u8"睡眠开始（分钟）", "0", 0, 59,
     &GeneratorSettings::sleepBeginMinutes},
    {SleepFieldRole::EndHours, "sleepEndHours", u8"睡眠结束（小时）", "6", 0, 23,
     &GeneratorSettings::sleepEndHours},
    {SleepFieldRole::EndMinutes, "sleepEndMinutes", u8"睡眠结束（分钟）", "0", 0, 59,
     &GeneratorSettings::sleepEndMinutes},
}};

constexpr const SleepField& sleepField(SleepFieldRole role) { return kSleepFields[static_cast<std::size_t>(role)]; }

// The field's text in a set of settings, to read or to replace.
inline Text& sleepFieldText(GeneratorSettings& settings, SleepFieldRole role) {
    return settings.*sleepField(role).setting;
}
inline const Text& sleepFieldText(const GeneratorSettings& settings, SleepFieldRole role) {
    return settings.*sleepField(role).setting;
}

// The rules, over the code units of a text: GBK bytes, or UTF-16 units as
// the window's edit boxes (wchar_t) and the page's fields (char16_t) hold
// them. Only ASCII units count, so a text gives the same answers in any of
// these forms.

// The leading decimal integer as C's atoi reads it: blanks (space, \t to \r)
// skipped, an optional sign, the digits up to the first other unit; 0 without
// digits. Saturates at the int range instead of overflowing.
int leadingInteger(std::string_view text);
int leadingInteger(std::u16string_view text);
int leadingInteger(std::wstring_view text);

// One step up or down from the field's text: the leading integer plus or
// minus one, or, where that leaves the field's range, its minimum (up) or
// maximum (down).
int steppedValue(std::string_view text, const SleepField& field, bool up);
int steppedValue(std::u16string_view text, const SleepField& field, bool up);
int steppedValue(std::wstring_view text, const SleepField& field, bool up);

// The typing filter: a typed unit is kept when it is a control character, the
// minus sign or a digit. Pasted text is not filtered.
constexpr bool isAcceptedTypedUnit(std::uint32_t unit) {
    return unit < 0x20 || unit == '-' || (unit >= '0' && unit <= '9');
}

}  // namespace torvane
