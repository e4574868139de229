/*
 * Tests readSettingsFile, which recognises which of the three generated documents a plist is, then
 * turns it into a settings change with notes or refuses it. Documents from buildDocuments are read
 * back both as XML and re-encoded as binary, and applying the change must rebuild the same texts.
 * Hand-edited files check the notes and the change, and sleep-time cases check how numbers become
 * hour and minute texts. The remaining tests cover refusals, their messages, and every truncation
 * of a real document.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BinaryPlist.h"
#include "Documents.h"
#include "HandMadeFiles.h"
#include "PlistReader.h"
#include "RoundTripStates.h"
#include "SettingsExpectations.h"
#include "SettingsFile.h"
#include "SwitchCatalogue.h"
#include "UntouchedSettings.h"

namespace torvane {
namespace {

using testing::BinaryPlistBuilder;
using testing::expectRefused;
using testing::expectSameSettings;
using testing::isEmptyChange;

// Keeps only the texts, so whole document sets compare as lists of strings.
std::vector<std::string> texts(const DocumentSet& documents) {
    std::vector<std::string> result;
    for (const Document& document : documents) result.push_back(document.text);
    return result;
}

std::vector<std::string> noteTexts(const SettingsFileResult& result) {
    std::vector<std::string> notes;
    for (const ReadNote& note : result.notes) notes.push_back(note.text);
    return notes;
}

// The same document as a binary list, written by the test's own writer.
std::string asBinary(const std::string& xml) {
    // The XML must read, since root is dereferenced without a check; it is only called on
    // generated documents here.
    const PlistReadResult read = readPlist(xml);
    BinaryPlistBuilder builder;
    return builder.build(builder.addTree(*read.root));
}

// Listed in the order buildDocuments returns its documents, so kKinds[i] names documents[i], and
// documents[2] is the intelligence setting.
constexpr SettingsFileKind kKinds[] = {SettingsFileKind::PanelOrder, SettingsFileKind::PanelSetting,
                                       SettingsFileKind::IntelligenceSetting};

// Each state's three documents are read into a default GeneratorSettings, and rebuilding from it
// must reproduce every text. The settings themselves are compared only when state.canonicalTexts
// is set.
TEST(SettingsFile, RoundTripOfEveryStateGivesTheSameDocuments) {
    for (const bool binary : {false, true}) {
        for (const testing::RoundTripState& state : testing::roundTripStates()) {
            SCOPED_TRACE(std::string(state.name) + (binary ? " (binary)" : " (XML)"));
            const DocumentSet documents = buildDocuments(state.settings);
            GeneratorSettings read;
            for (std::size_t i = 0; i < documents.size(); ++i) {
                const SettingsFileResult result =
                    readSettingsFile(binary ? asBinary(documents[i].text) : documents[i].text);
                ASSERT_FALSE(result.refusal) << result.refusalText;
                EXPECT_EQ(result.kind, kKinds[i]);
                EXPECT_EQ(result.format, binary ? PlistFormat::Binary : PlistFormat::Xml);
                // Documents this program generates must read without a single note.
                EXPECT_EQ(noteTexts(result), std::vector<std::string>{});
                applySettingsChange(result.change, read);
            }
            EXPECT_EQ(texts(buildDocuments(read)), texts(documents));
            if (state.canonicalTexts) expectSameSettings(read, state.settings);
        }
    }
}

TEST(SettingsFile, WhatAFileDoesNotDecideStaysAsItIs) {
    GeneratorSettings settings = testing::untouchedSettings();
    // The panel-setting document does not hold this field, so it must survive the change.
    settings.sleepBeginHours = "kept";
    // Built from default settings, so the file decides showTaskBar as false.
    const SettingsFileResult result = readSettingsFile(buildPanelSetting(GeneratorSettings{}));
    applySettingsChange(result.change, settings);
    EXPECT_EQ(settings.switchOrder, SwitchCatalogue::initialLabels());
    EXPECT_EQ(settings.sleepBeginHours, "kept");
    EXPECT_FALSE(settings.showTaskBar);  // decided by the file
}

constexpr std::string_view kHandEditedPanelOrder = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<array>
    <string>VPN</string>
    <string>Torch</string>
    <string>WiFi</string>
    <string>VPN</string>
    <string>Data</string><string>3G</string><string>4G</string><string>LTE</string>
    <string>KillBackground</string><string>HomeButton</string><string>Airplane</string>
    <string>Location</string><string>DND</string><string>Flashlight</string>
    <string>SleepButton</string><string>Rotation</string><string>Backlight</string>
    <string>AutoLock</string><string>Mute</string><string>ClearBadge</string>
    <string>Hotspot</string><string>Respring</string><string>Reboot</string>
    <string>Shutdown</string>
</array>
</plist>
)";

TEST(SettingsFile, HandEditedPanelOrder) {
    // Torch is unknown, the second VPN is a duplicate, and Bluetooth and Uicache are absent; each
    // of these gives one note.
    const SettingsFileResult result = readSettingsFile(kHandEditedPanelOrder);
    ASSERT_EQ(result.kind, SettingsFileKind::PanelOrder);
    EXPECT_EQ(noteTexts(result),
              (std::vector<std::string>{
                  u8"跳过了未知的开关标识：“Torch”", u8"重复的开关只按第一次出现的位置排列：“VPN”",
                  u8"文件中没有的开关按默认顺序排在最后：Bluetooth、Uicache"}));
    // VPN and WiFi first, the rest in catalogue order, the two missing last.
    const auto& entries = SwitchCatalogue::entries();
    // Catalogue row 17 comes first and row 0 second, as the file lists them. The remaining rows
    // follow in catalogue order, so 2 + 22 gives all 24.
    std::vector<Text> expected = {Text(entries[17].label), Text(entries[0].label)};
    for (const std::size_t row :
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23}) {
        expected.emplace_back(entries[row].label);
    }
    ASSERT_TRUE(result.change.switchOrder);
    EXPECT_EQ(*result.change.switchOrder, expected);
    EXPECT_EQ(result.change.switchOrder->size(), 24u);
}

TEST(SettingsFile, HandEditedPanelSetting) {
    const SettingsFileResult result = readSettingsFile(testing::kHandEditedPanelSetting);
    ASSERT_EQ(result.kind, SettingsFileKind::PanelSetting);
    EXPECT_EQ(noteTexts(result),
              (std::vector<std::string>{u8"“LaunchApp”的值与本程序的写法不同，生成时写为 0",
                                        u8"缺少“WeeBatteryViewEnabled”，生成时按本程序的写法写出",
                                        u8"未知的键不会写回，生成时按本程序的写法写出：“Theme”"}));
    // The three options still come from the file despite its notes, and no other part of the
    // change is set.
    EXPECT_EQ(result.change.batteryCallout, true);
    EXPECT_EQ(result.change.singleRow, true);
    EXPECT_EQ(result.change.showTaskBar, true);
    EXPECT_FALSE(result.change.switchOrder || result.change.timedSleep || result.change.sleepBegin);
}

TEST(SettingsFile, HandEditedIntelligenceSetting) {
    const SettingsFileResult result = readSettingsFile(testing::kHandEditedIntelligence);
    ASSERT_EQ(result.kind, SettingsFileKind::IntelligenceSetting);
    EXPECT_EQ(noteTexts(result),
              (std::vector<std::string>{
                  u8"“3G/Enabled”的值不是 0、1、true 或 false，锁屏3G切换2G保持不变",
                  u8"“Background/Delay”的值与本程序的写法不同，生成时写为 600",
                  u8"未知的键不会写回，生成时按本程序的写法写出：“Extra”"}));
    // An unreadable 3G value leaves only that option unset; every other value is still read, and
    // the sleep times arrive as hour and minute texts.
    EXPECT_FALSE(result.change.lockScreen3GTo2G);
    EXPECT_EQ(result.change.timedBackgroundCleanup, false);
    EXPECT_EQ(result.change.timedSleep, true);
    EXPECT_EQ(result.change.sleepBegin, (SleepTimeTexts{"22", "30"}));
    EXPECT_EQ(result.change.sleepEnd, (SleepTimeTexts{"7", "15"}));
}

// Builds an intelligence file holding only the Sleep group, so the other four groups are missing
// and each adds a note.
std::string intelligenceWithTimes(const std::string& begin, const std::string& end) {
    return "<plist><dict><key>Sleep</key><dict><key>BeginTime</key>" + begin +
           "<key>Enabled</key><integer>0</integer><key>EndTime</key>" + end +
           "<key>OutState</key><integer>-2</integer></dict></dict></plist>";
}

struct TimeCase {
    const char* what;
    std::string value;  // the <real> or <integer> element
    std::optional<SleepTimeTexts> texts;
    std::string note;  // besides the missing groups'; empty for none
};

// The sleep-time rule as the file's values reach it: reals and integers,
// texts that are no number, and values the 13-digit text rounds.
TEST(SettingsFile, SleepTimesFromTheFile) {
    // Times are seconds: 81000 / 3600 is 22 h with 30 min left, and -5400 gives -1 h and -30 min,
    // the sign on both parts. Values are first rounded to 13 significant digits:
    // 81000.123456789012 becomes 81000.12345679, whose remainder of 1800.12345679 s is
    // 30.0020576132 min. Non-finite values, the smallest subnormal and a string leave sleepBegin
    // unset with a note.
    const std::vector<TimeCase> cases = {
        {"whole minutes", "<real>81000</real>", SleepTimeTexts{"22", "30"}, ""},
        {"integer", "<integer>-5400</integer>", SleepTimeTexts{"-1", "-30"}, ""},
        {"another spelling", "<real> 8.1E4 </real>", SleepTimeTexts{"22", "30"}, ""},
        {"more digits than written", "<real>81000.123456789012</real>",
         SleepTimeTexts{"22", "30.0020576132"},
         u8"“Sleep/BeginTime”的值 81000.123456789012 将按 13 位有效数字写为 81000.12345679"},
        {"integer beyond 2^53", "<integer>9007199254740993</integer>",
         SleepTimeTexts{"0", "1.5011998757902e+014"},
         u8"“Sleep/BeginTime”的值 9007199254740993 将按 13 位有效数字写为 9.007199254741e+015"},
        {"largest integer", "<integer>18446744073709551615</integer>",
         SleepTimeTexts{"0", "3.074457345618e+017"},
         u8"“Sleep/BeginTime”的值 18446744073709551615 将按 13 位有效数字写为 1.844674407371e+019"},
        {"what this program writes for an overflow", "<real>1.#INF</real>", std::nullopt,
         u8"“Sleep/BeginTime”的值 “1.#INF” 不是有限的数，睡眠开始时间保持不变"},
        {"beyond the doubles", "<real>1e400</real>", std::nullopt,
         u8"“Sleep/BeginTime”的值 1e400 不是有限的数，睡眠开始时间保持不变"},
        {"smallest subnormal", "<real>4.9406564584124654e-324</real>", std::nullopt,
         u8"“Sleep/BeginTime”的值 4.9406564584124654e-324 "
         u8"无法用小时和分钟写出，睡眠开始时间保持不变"},
        {"a string", "<string>81000</string>", std::nullopt,
         u8"“Sleep/BeginTime”不是数，睡眠开始时间保持不变"},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SettingsFileResult result =
            readSettingsFile(intelligenceWithTimes(c.value, "<real>0</real>"));
        ASSERT_EQ(result.kind, SettingsFileKind::IntelligenceSetting);
        EXPECT_EQ(result.change.sleepBegin, c.texts);
        EXPECT_EQ(result.change.sleepEnd, (SleepTimeTexts{"0", "0"}));
        std::vector<std::string> notes = noteTexts(result);
        // KBatteryDoctor_inSleepMode, LowBattery, 3G and Background are missing.
        ASSERT_EQ(notes.size(), 4u + !c.note.empty());
        if (!c.note.empty()) {
            EXPECT_EQ(notes[4], c.note);
        }
    }
}

// A time that no texts give back leaves the fields as they are, so that the
// generator writes what it wrote before.
TEST(SettingsFile, AnOverflowingTimeKeepsTheFieldsThatWroteIt) {
    GeneratorSettings settings = testing::untouchedSettings();
    // 1e308 hours overflows when multiplied into seconds, so the document holds 1.#INF.
    settings.sleepEndHours = "1e308";
    const DocumentSet documents = buildDocuments(settings);
    ASSERT_NE(documents[2].text.find("<real>1.#INF</real>"), std::string::npos);
    // Reading starts from the same settings, so the unchanged fields keep 1e308 and the rebuild
    // writes 1.#INF again.
    GeneratorSettings read = settings;
    const SettingsFileResult result = readSettingsFile(documents[2].text);
    ASSERT_FALSE(result.refusal);
    EXPECT_FALSE(result.change.sleepEnd);
    EXPECT_EQ(noteTexts(result),
              std::vector<std::string>{
                  u8"“Sleep/EndTime”的值 “1.#INF” 不是有限的数，睡眠结束时间保持不变"});
    applySettingsChange(result.change, read);
    EXPECT_EQ(texts(buildDocuments(read)), texts(documents));
}

TEST(SettingsFile, OptionsAndGroupsThatAreMissingOrOfAnotherType) {
    // 3G is a string, Background has a real Enabled and no Delay, LowBattery is an array, and
    // Sleep and KBatteryDoctor_inSleepMode are missing. Each gives one note, and nothing changes.
    const SettingsFileResult result = readSettingsFile(
        "<plist><dict><key>3G</key><string>on</string>"
        "<key>Background</key><dict><key>Enabled</key><real>1</real></dict>"
        "<key>LowBattery</key><array/></dict></plist>");
    ASSERT_EQ(result.kind, SettingsFileKind::IntelligenceSetting);
    EXPECT_EQ(noteTexts(result),
              (std::vector<std::string>{
                  u8"缺少“KBatteryDoctor_inSleepMode”，生成时按本程序的写法写出",
                  u8"“LowBattery”不是字典，生成时按本程序的写法写出",
                  u8"“3G”不是字典，生成时按本程序的写法写出；锁屏3G切换2G保持不变",
                  u8"缺少“Background/Delay”，生成时按本程序的写法写出",
                  u8"“Background/Enabled”的值不是 0、1、true 或 false，定时清理后台保持不变",
                  u8"缺少“Sleep”，睡眠开始时间、定时睡眠、睡眠结束时间保持不变"}));
    EXPECT_TRUE(isEmptyChange(result.change));
}

TEST(SettingsFile, NotesQuoteTheFileShortAndWithoutControlCharacters) {
    // A 100-character name is quoted cut to 40 characters and an ellipsis.
    const std::string longName(100, 'x');
    // The tab from &#9; is quoted as ?. Six labels are unknown but only five are quoted before the
    // total. The integer is counted apart as an item that is no text.
    const SettingsFileResult result = readSettingsFile(
        "<plist><array><string>WiFi</string><string>a&#9;b</string><string>" + longName +
        "</string><integer>3</integer><string>1</string><string>2</string><string>3</string>"
        "<string>4</string></array></plist>");
    ASSERT_EQ(result.kind, SettingsFileKind::PanelOrder);
    const std::vector<std::string> notes = noteTexts(result);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0], u8"跳过了未知的开关标识：“a?b”、“" + std::string(40, 'x') +
                            u8"…”、“1”、“2”、“3” 等 6 个");
    EXPECT_EQ(notes[1], u8"跳过了 1 个不是文字的项");
    // rfind at position 0 checks only the prefix. The missing list names five switches and the
    // total of 23, every catalogue switch except WiFi.
    EXPECT_EQ(
        notes[2].rfind(
            u8"文件中没有的开关按默认顺序排在最后：Data、3G、4G、LTE、KillBackground 等 23 个", 0),
        0u);
}

struct Refusal {
    const char* what;
    std::string bytes;
    ReadProblem problem;
};

TEST(SettingsFile, FilesThatAreNotOneOfTheDocumentsAreRefused) {
    // The root must be an array or a dictionary. Arrays need at least one known switch and
    // dictionaries a known key. A dictionary mixing keys of two different documents is refused as
    // BothFamilies.
    const std::vector<Refusal> cases = {
        {"a string", "<plist><string>WiFi</string></plist>", ReadProblem::WrongRootType},
        {"an integer", "<plist><integer>1</integer></plist>", ReadProblem::WrongRootType},
        {"an empty array", "<plist><array/></plist>", ReadProblem::NoKnownSwitch},
        {"no known switch", "<plist><array><string>wifi</string><true/></array></plist>",
         ReadProblem::NoKnownSwitch},
        {"an empty dictionary", "<plist><dict/></plist>", ReadProblem::NoKnownKey},
        {"no known key", "<plist><dict><key>Enabled</key><true/></dict></plist>",
         ReadProblem::NoKnownKey},
        {"both documents' keys",
         "<plist><dict><key>PanelEnabled</key><true/><key>Sleep</key><dict/></dict></plist>",
         ReadProblem::BothFamilies},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        expectRefused(readSettingsFile(c.bytes), c.problem);
    }
}

TEST(SettingsFile, RefusalTextsSayWhereAndWhat) {
    EXPECT_EQ(
        readSettingsFile("<plist>\n<dict>\n<key>A</key>\n<foo/>\n</dict></plist>").refusalText,
        u8"第 4 行：含有属性列表中没有的元素：“foo”");
    EXPECT_EQ(readSettingsFile("").refusalText, u8"文件是空的");
    EXPECT_EQ(readSettingsFile("<plist><array/></plist>").refusalText,
              u8"数组中没有已知的开关标识，不是 PanelOrder.plist");
}

// Every cut of each real document, XML and binary, is refused and changes
// nothing.
TEST(SettingsFile, EveryCutOfARealDocumentIsRefused) {
    for (const Document& document : buildDocuments(testing::untouchedSettings())) {
        for (const std::string& bytes : {document.text, asBinary(document.text)}) {
            // An XML document may lose its trailing line break and stay whole.
            const std::size_t whole = bytes.size() - (bytes.back() == '\n' ? 1 : 0);
            // size runs from 0, the empty file, to one byte short of whole. Each prefix must be
            // refused with an empty change and no notes.
            for (std::size_t size = 0; size < whole; ++size) {
                SCOPED_TRACE(size);
                const SettingsFileResult result = readSettingsFile(bytes.substr(0, size));
                ASSERT_TRUE(result.refusal);
                EXPECT_TRUE(isEmptyChange(result.change));
                EXPECT_TRUE(result.notes.empty());
            }
        }
    }
}

}  // namespace
}  // namespace torvane
