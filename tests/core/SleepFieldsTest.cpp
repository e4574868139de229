#include "SleepFields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "SleepFieldCases.h"

namespace torvane {
namespace {

using testing::SleepFieldCase;
using testing::SleepFieldCaseKind;

std::wstring wideOf(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

// The text as GBK bytes would hold it: ASCII as it is, and a pair of bytes
// above 0x7F, as every GBK pair starts, for any other unit.
std::string gbkLike(const std::u16string& text) {
    std::string bytes;
    for (const char16_t unit : text) {
        if (unit < 0x80) {
            bytes.push_back(static_cast<char>(unit));
        } else {
            bytes += "\xA1\xA1";
        }
    }
    return bytes;
}

std::string shown(const SleepFieldCase& one) {
    return "line " + std::to_string(one.line) + " (" + ::testing::PrintToString(wideOf(one.text)) + ")";
}

const SleepField* fieldNamed(const std::string& settingName) {
    const auto found = std::find_if(kSleepFields.begin(), kSleepFields.end(),
                                    [&](const SleepField& field) { return field.settingName == settingName; });
    return found != kSleepFields.end() ? &*found : nullptr;
}

// The window reads the edit box's UTF-16 units, the page its field's; the
// same rules over GBK bytes give the same answers.
TEST(SleepFieldRules, FollowTheSharedCases) {
    const testing::SleepFieldCaseFile file = testing::readSleepFieldCases();
    EXPECT_EQ(file.problems, std::vector<std::string>{});
    int counts[3] = {};
    for (const SleepFieldCase& one : file.cases) {
        ++counts[static_cast<int>(one.kind)];
        switch (one.kind) {
        case SleepFieldCaseKind::Read:
            EXPECT_EQ(leadingInteger(one.text), one.value) << shown(one);
            EXPECT_EQ(leadingInteger(wideOf(one.text)), one.value) << shown(one);
            EXPECT_EQ(leadingInteger(gbkLike(one.text)), one.value) << shown(one);
            break;
        case SleepFieldCaseKind::Step: {
            const SleepField* field = fieldNamed(one.field);
            ASSERT_NE(field, nullptr) << shown(one) << ": no field fills " << one.field;
            EXPECT_EQ(steppedValue(one.text, *field, one.up), one.value) << shown(one);
            EXPECT_EQ(steppedValue(wideOf(one.text), *field, one.up), one.value) << shown(one);
            EXPECT_EQ(steppedValue(gbkLike(one.text), *field, one.up), one.value) << shown(one);
            break;
        }
        case SleepFieldCaseKind::Typed: {
            std::u16string kept;
            std::copy_if(one.text.begin(), one.text.end(), std::back_inserter(kept), isAcceptedTypedUnit);
            EXPECT_EQ(kept, one.kept) << shown(one);
            break;
        }
        }
    }
    // A file that lost a kind of case, or all of them, fails here.
    EXPECT_GE(counts[static_cast<int>(SleepFieldCaseKind::Read)], 10);
    EXPECT_GE(counts[static_cast<int>(SleepFieldCaseKind::Step)], 20);
    EXPECT_GE(counts[static_cast<int>(SleepFieldCaseKind::Typed)], 5);
}

TEST(SleepFieldTable, EachStartingTextIsAValueOfItsRangeWrittenPlainly) {
    for (const SleepField& field : kSleepFields) {
        const int value = leadingInteger(field.startingText);
        EXPECT_GE(value, field.minimum) << field.settingName;
        EXPECT_LE(value, field.maximum) << field.settingName;
        EXPECT_EQ(std::to_string(value), field.startingText) << field.settingName;
    }
}

// The members are named here, apart from the table, so that a field filling
// another's member shows.
TEST(SleepFieldTable, EachRoleReadsAndSetsItsOwnText) {
    GeneratorSettings settings;
    sleepFieldText(settings, SleepFieldRole::BeginHours) = "1";
    sleepFieldText(settings, SleepFieldRole::BeginMinutes) = "2";
    sleepFieldText(settings, SleepFieldRole::EndHours) = "3";
    sleepFieldText(settings, SleepFieldRole::EndMinutes) = "4";
    EXPECT_EQ(settings.sleepBeginHours, "1");
    EXPECT_EQ(settings.sleepBeginMinutes, "2");
    EXPECT_EQ(settings.sleepEndHours, "3");
    EXPECT_EQ(settings.sleepEndMinutes, "4");
    const GeneratorSettings& read = settings;
    EXPECT_EQ(sleepFieldText(read, SleepFieldRole::EndHours), "3");
    EXPECT_EQ(sleepField(SleepFieldRole::EndMinutes).settingName, "sleepEndMinutes");
}

}  // namespace
}  // namespace torvane
