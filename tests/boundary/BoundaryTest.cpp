// The page's C boundary over the core, called as the page calls it: every
// way a request is refused, the documents of the ones it takes, the warnings
// on their sleep fields, the moves of the switch list, the tables the page is
// built from, and the reading of a settings file.
#include "CoreBoundary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BoundaryMessages.h"
#include "Documents.h"
#include "MoveScenarios.h"
#include "OutputWriter.h"
#include "PlistReader.h"
#include "SettingsFile.h"
#include "SleepFields.h"
#include "SwitchCatalogue.h"
#include "UntouchedSettings.h"

namespace torvane::testing {
namespace {

// Answers are given back with torvane_free, so an Answer frees its block that way when it goes out
// of scope.
struct BlockRelease {
    void operator()(void* block) const { torvane_free(block); }
};
using Answer = std::unique_ptr<std::uint8_t, BlockRelease>;

// Sends the bytes as the page does, with a 32-bit length; the answer is null when the request is
// refused.
Answer answerTo(const std::string& request) {
    return Answer(torvane_build_documents(reinterpret_cast<const std::uint8_t*>(request.data()),
                                          static_cast<std::uint32_t>(request.size())));
}

// The untouched switch list: one byte per catalogue entry, 0 up to size minus one, in catalogue
// order.
std::string catalogueOrder() {
    std::string order;
    for (std::size_t index = 0; index < SwitchCatalogue::size(); ++index) order.push_back(static_cast<char>(index));
    return order;
}

// The four sleep texts an untouched window sends, in request order.
const std::vector<std::string> kStartingTexts{"0", "0", "6", "0"};
// Bit 2 of the flag word, the only flag the untouched request sets.
constexpr std::uint32_t kShowTaskBar = 1u << 2;

// What the page sends for the untouched window.
std::string untouchedRequest() { return requestOf(kShowTaskBar, catalogueOrder(), kStartingTexts); }

// A request the boundary must refuse, with a label printed when it does not.
struct Refusal {
    const char* what;
    std::string request;
};

// Most cases are built from the untouched request and differ from an accepted one in a single
// place. With the 24 catalogue entries, 0 to 23, byte 24 is the first index past the end.
std::vector<Refusal> refusals() {
    const std::string order = catalogueOrder();
    const std::string valid = untouchedRequest();
    // The cases cover flag bits above bit 5, catalogue bytes of 24 or more, a zero inside a text,
    // bytes after the fourth text, a missing fourth text, and counts or lengths larger than the
    // bytes that follow.
    return {
        {"an empty request", ""},
        {"a flag bit past the six settings", requestOf(1u << 6, order, kStartingTexts)},
        {"the highest flag bit", requestOf(1u << 31, order, kStartingTexts)},
        {"every flag bit", requestOf(0xFFFFFFFFu, order, kStartingTexts)},
        {"catalogue index 24", requestOf(0, std::string("\x00\x17\x18", 3), kStartingTexts)},
        {"catalogue index 255", requestOf(0, "\xFF", kStartingTexts)},
        {"a zero byte as the first text", requestOf(0, order, {std::string(1, '\0'), "0", "6", "0"})},
        {"a zero byte inside the last text", requestOf(0, order, {"0", "0", "6", std::string("1\0" "2", 3)})},
        {"a byte after the last text", valid + std::string(1, '\0')},
        {"a word after the last text", valid + "6\0\0\0"},
        {"a fifth text", RequestWriter().bytes(valid).counted("1").request()},
        {"a switch count beyond the request", RequestWriter().word(0).word(25).bytes(order).request()},
        {"a switch count of 2^32 - 1", RequestWriter().word(0).word(0xFFFFFFFFu).bytes(order).request()},
        {"a text length of 2^32 - 1",
         RequestWriter().word(0).counted("").word(0xFFFFFFFFu).bytes("0").request()},
        // Where a reader adds the length to its place before comparing, this
        // one wraps around to a place before the end.
        {"a text length of 2^32 - 4",
         RequestWriter().word(0).counted("").word(0xFFFFFFFCu).bytes("0000").request()},
        {"three texts", RequestWriter().word(0).counted(order).counted("0").counted("0").counted("6").request()},
    };
}

// Every case must give a null answer; the label names the one that did not.
TEST(BoundaryRefuses, EveryMalformedRequest) {
    for (const Refusal& refusal : refusals()) {
        EXPECT_EQ(answerTo(refusal.request), nullptr) << refusal.what;
    }
}

// Cut anywhere, a request is refused: every word and every text is read
// whole or not at all.
TEST(BoundaryRefuses, EveryTruncatedRequest) {
    // Six flag bits, three switches and texts of several shapes, so the cuts below fall inside the
    // flag word, the switch list and each text.
    const std::string request = requestOf(0x3F, "\x05\x00\x17", {"12", "\xA3\xB1", "", "-7"});
    // The whole request must be accepted first, or the refusals of its cuts would prove nothing.
    ASSERT_NE(answerTo(request), nullptr);
    // Lengths 0 through size minus one: every proper prefix, the empty one included.
    for (std::size_t length = 0; length < request.size(); ++length) {
        EXPECT_EQ(answerTo(request.substr(0, length)), nullptr) << "cut after " << length << " bytes";
    }
}

TEST(BoundaryRefuses, ANullRequestOfNoBytes) {
    // A null pointer with no bytes is refused with a null answer.
    EXPECT_EQ(torvane_build_documents(nullptr, 0), nullptr);
}

// A request and the settings it stands for; the answer is compared with the documents built
// directly from these settings.
struct Accepted {
    const char* what;
    std::string request;
    GeneratorSettings settings;
};

std::vector<Accepted> acceptedRequests() {
    GeneratorSettings allOn;
    // Sets all six flags through their member pointers, matching the 0x3F request below, which has
    // bits 0 to 5.
    for (const SettingFlag& flag : kSettingFlags) allOn.*flag.member = true;

    // Each text lands in its own field: the order written out here, not
    // taken from the core's table.
    GeneratorSettings ownTexts = untouchedSettings();
    ownTexts.sleepBeginHours = "1";
    ownTexts.sleepBeginMinutes = "\xA3\xB2";  // full-width 2
    ownTexts.sleepEndHours = "33";
    // A text far longer than any field's range must still reach its field whole.
    ownTexts.sleepEndMinutes = std::string(5000, '9');

    GeneratorSettings repeated;
    const auto& catalogue = SwitchCatalogue::entries();
    // Repeats are kept as sent: bytes 0, 0 and 23 give the first label twice and then the last
    // one.
    repeated.switchOrder = {Text(catalogue[0].label), Text(catalogue[0].label), Text(catalogue[23].label)};

    std::vector<Accepted> accepted = {
        {"the untouched window", untouchedRequest(), untouchedSettings()},
        {"every flag, no switches, empty texts", requestOf(0x3F, "", {"", "", "", ""}), allOn},
        {"texts of their own", requestOf(kShowTaskBar, catalogueOrder(), {"1", "\xA3\xB2", "33", std::string(5000, '9')}),
         ownTexts},
        {"repeated switches", requestOf(0, std::string("\x00\x00\x17", 3), {"", "", "", ""}), repeated},
    };
    // One request per flag with only that bit set and the label named after the flag, so a flag
    // read from the wrong bit shows up by name.
    for (std::size_t bit = 0; bit < kSettingFlags.size(); ++bit) {
        GeneratorSettings one;
        one.*kSettingFlags[bit].member = true;
        accepted.push_back({kSettingFlags[bit].name.data(), requestOf(1u << bit, "", {"", "", "", ""}), one});
    }
    return accepted;
}

TEST(BoundaryAnswers, TheDocumentsOfTheSettingsRequested) {
    for (const Accepted& accepted : acceptedRequests()) {
        const Answer answer = answerTo(accepted.request);
        ASSERT_NE(answer, nullptr) << accepted.what;
        // The answer read back must equal the answered form of buildDocuments on the same
        // settings.
        EXPECT_EQ(readAnswer(answer.get()), answeredFormOf(buildDocuments(accepted.settings))) << accepted.what;
    }
}

// Gives the warning bits, or -1 for a refused request.
std::int32_t warningsOf(const std::string& request) {
    return torvane_sleep_warnings(reinterpret_cast<const std::uint8_t*>(request.data()),
                                  static_cast<std::uint32_t>(request.size()));
}

// The core's warnings on the sleep fields (SleepWindowWarnings) as the bits
// the page reads.
TEST(BoundaryWarnings, TheSleepWindowsWarningsAsBits) {
    struct Case {
        const char* what;
        std::vector<std::string> texts;
        std::int32_t bits;
    };
    // The untouched texts raise no warning; 1e400 overflows a double, so those texts stand for
    // infinities.
    const Case cases[] = {
        {"the untouched window", kStartingTexts, 0},
        {"every field outside its range", {"24", "60", "-1", "99"}, 0b1111},
        {"a begin written as 1.#INF", {"1e400", "0", "6", "0"}, 0b10001},
        {"an end written as -1.#IND", {"0", "0", "1e400", "-1e400"}, 0b101100},
        {"a begin that is the end", {"6", "0", "6", "0"}, 0b1000000},
    };
    // All cases use the untouched flags and switch order, so only the texts differ.
    for (const Case& c : cases) {
        EXPECT_EQ(warningsOf(requestOf(kShowTaskBar, catalogueOrder(), c.texts)), c.bits) << c.what;
    }
}

// The same malformed requests: the warning call answers each with -1 instead of a bit pattern.
TEST(BoundaryWarnings, RefuseWhatTheDocumentsRefuse) {
    for (const Refusal& refusal : refusals()) {
        EXPECT_EQ(warningsOf(refusal.request), -1) << refusal.what;
    }
}

// The moves of the list model, pressed through the boundary one at a time
// as the page presses them.
TEST(BoundaryMoves, AsTheListModelMoves) {
    // Each scenario starts from the catalogue order and presses one direction presses times. The
    // test checks only the last press's outcome, the final selection and a window of rows from
    // firstRow.
    for (const MoveScenario& scenario : kMoveScenarios) {
        std::string order = catalogueOrder();
        auto* const rows = reinterpret_cast<std::uint8_t*>(order.data());
        auto selected = static_cast<std::int32_t>(scenario.selected);
        std::int32_t outcome = -1;
        for (int press = 0; press < scenario.presses; ++press) {
            // The selection goes by pointer, so each press starts where the last one left it.
            outcome = torvane_move_selected(rows, static_cast<std::uint32_t>(order.size()), &selected, scenario.up);
        }
        EXPECT_EQ(outcome, static_cast<std::int32_t>(scenario.lastOutcome)) << scenario.what;
        EXPECT_EQ(selected, static_cast<std::int32_t>(scenario.endsAt)) << scenario.what;
        for (std::size_t i = 0; i < scenario.rows.size(); ++i) {
            EXPECT_EQ(rows[scenario.firstRow + i], scenario.rows[i]) << scenario.what << ", row " << scenario.firstRow + i;
        }
    }
}

// -1 means nothing is selected: the call answers 0 and leaves the rows and the selection as they
// were.
TEST(BoundaryMoves, NothingSelectedMovesNothing) {
    std::string order("\x03\x01\x02", 3);
    std::int32_t selected = -1;
    EXPECT_EQ(torvane_move_selected(reinterpret_cast<std::uint8_t*>(order.data()), 3, &selected, 1), 0);
    EXPECT_EQ(order, std::string("\x03\x01\x02", 3));
    EXPECT_EQ(selected, -1);
}

// Each refused call answers -1 and must leave the rows untouched; a selection of 2 is one past the
// two rows, and byte 24 is past the catalogue.
TEST(BoundaryMoves, RefusesRowsAndSelectionsOutsideTheList) {
    struct Case {
        const char* what;
        std::string order;
        std::int32_t selected;
    };
    const Case cases[] = {
        {"catalogue index 24", std::string("\x00\x18", 2), 0},
        {"a selection before -1", std::string("\x00\x01", 2), -2},
        {"a selection one past the rows", std::string("\x00\x01", 2), 2},
        {"a selection in an empty list", "", 0},
    };
    for (const Case& c : cases) {
        std::string order = c.order;
        std::int32_t selected = c.selected;
        EXPECT_EQ(torvane_move_selected(reinterpret_cast<std::uint8_t*>(order.data()),
                                        static_cast<std::uint32_t>(order.size()), &selected, 1),
                  -1)
            << c.what;
        EXPECT_EQ(order, c.order) << c.what << ": a refused list is left as it was";
    }
}

// What an entry point hands out for an index: the text, or "(none)".
template <typename Index>
std::string handedOut(const char* (*entryPoint)(Index, std::uint32_t*), long long index) {
    // The index is cast to the entry point's own type, so out-of-range values such as 24 or 6
    // reach it unchanged; a null text gives "(none)".
    std::uint32_t length = 0;
    const char* text = entryPoint(static_cast<Index>(index), &length);
    return text == nullptr ? "(none)" : std::string(text, length);
}

TEST(BoundaryTables, TheCatalogueTheMessagesAndTheirEnds) {
    // The catalogue has 24 entries, 0 to 23, so index 24 has no label.
    ASSERT_EQ(torvane_catalogue_size(), 24u);
    EXPECT_EQ(handedOut(torvane_catalogue_label, 0), "WI-FI");
    EXPECT_EQ(handedOut(torvane_catalogue_label, 23), SwitchCatalogue::entries()[23].label);
    EXPECT_EQ(handedOut(torvane_catalogue_label, 24), "(none)");
    // Outcome 1 answers with the success message and 0 with the failure message.
    EXPECT_EQ(handedOut(torvane_outcome_message, 1), kSuccessMessage);
    EXPECT_EQ(handedOut(torvane_outcome_message, 0), kFailureMessage);
}

// The page names its six option boxes and builds its four fields from the
// core's tables as these hand them out.
TEST(BoundaryTables, TheSettingFlagsAndTheSleepFields) {
    ASSERT_EQ(torvane_setting_flag_count(), kSettingFlags.size());
    for (std::uint32_t index = 0; index < kSettingFlags.size(); ++index) {
        EXPECT_EQ(handedOut(torvane_setting_flag_name, index), kSettingFlags[index].name);
    }
    // Index 6 is one past the six flags.
    EXPECT_EQ(handedOut(torvane_setting_flag_name, 6), "(none)");

    ASSERT_EQ(torvane_sleep_field_count(), kSleepFields.size());
    for (std::uint32_t index = 0; index < kSleepFields.size(); ++index) {
        const SleepField& field = kSleepFields[index];
        EXPECT_EQ(handedOut(torvane_sleep_field_setting, index), field.settingName);
        EXPECT_EQ(handedOut(torvane_sleep_field_name, index), field.accessibleName);
        EXPECT_EQ(handedOut(torvane_sleep_field_starting_text, index), field.startingText);
        // Starting at -1 shows that the call really wrote both bounds.
        std::int32_t minimum = -1, maximum = -1;
        EXPECT_EQ(torvane_sleep_field_range(index, &minimum, &maximum), 1);
        EXPECT_EQ(minimum, field.minimum) << field.settingName;
        EXPECT_EQ(maximum, field.maximum) << field.settingName;
    }
    // Index 4 is past the four fields: the call answers 0 and leaves the 7 in place.
    std::int32_t minimum = 7, maximum = 7;
    EXPECT_EQ(handedOut(torvane_sleep_field_setting, 4), "(none)");
    EXPECT_EQ(handedOut(torvane_sleep_field_name, 4), "(none)");
    EXPECT_EQ(handedOut(torvane_sleep_field_starting_text, 4), "(none)");
    EXPECT_EQ(torvane_sleep_field_range(4, &minimum, &maximum), 0);
    EXPECT_EQ(minimum, 7);
}

// What the reader's entry point answers for a file.
ReadingAnswer readingOf(std::string_view file) {
    // Even a refused file must bring an answer, with the refusal carried inside it.
    const Answer answer(torvane_read_settings_file(reinterpret_cast<const std::uint8_t*>(file.data()),
                                                   static_cast<std::uint32_t>(file.size())));
    EXPECT_NE(answer, nullptr);
    // An empty ReadingAnswer lets the comparison go on after the missing answer is recorded.
    return answer == nullptr ? ReadingAnswer() : readReadingAnswer(answer.get());
}

// The bit of a flag is found by its name in kSettingFlags; an unknown name fails the test and
// gives 0.
std::uint32_t bitOf(std::string_view flagName) {
    for (std::size_t bit = 0; bit < kSettingFlags.size(); ++bit) {
        if (kSettingFlags[bit].name == flagName) return 1u << bit;
    }
    ADD_FAILURE() << "no setting flag " << flagName;
    return 0;
}

// The documents the page builds, read back through the boundary: each
// decides what it holds, in the page's terms, and nothing else.
TEST(BoundaryReads, TheDocumentsItBuildsAsTheSettingsTheyHold) {
    GeneratorSettings settings = untouchedSettings();
    // Every kind of value differs from the untouched settings: first and last switch swapped,
    // flags turned on and off, four new times.
    std::swap(settings.switchOrder.front(), settings.switchOrder.back());
    settings.batteryCallout = true;
    settings.showTaskBar = false;
    settings.timedBackgroundCleanup = true;
    settings.sleepBeginHours = "22";
    settings.sleepBeginMinutes = "30";
    settings.sleepEndHours = "7";
    settings.sleepEndMinutes = "5";
    const DocumentSet documents = buildDocuments(settings);

    std::string order = catalogueOrder();
    // The same swap in the byte order the reader should answer with.
    std::swap(order.front(), order.back());
    // The panel setting document decides three flags and the intelligence document the other
    // three; flagValues holds the ones among them that are set.
    const std::uint32_t panelFlags = bitOf("batteryCallout") | bitOf("singleRow") | bitOf("showTaskBar");
    const std::uint32_t intelligenceFlags = bitOf("lockScreen3GTo2G") | bitOf("timedBackgroundCleanup") | bitOf("timedSleep");

    ReadingAnswer panelOrder;
    // Kinds 1, 2 and 3 go with the three documents in the order they are built.
    panelOrder.kind = 1;
    panelOrder.order = order;
    ReadingAnswer panelSetting;
    panelSetting.kind = 2;
    panelSetting.flagsDecided = panelFlags;
    panelSetting.flagValues = bitOf("batteryCallout");
    ReadingAnswer intelligence;
    intelligence.kind = 3;
    intelligence.flagsDecided = intelligenceFlags;
    intelligence.flagValues = bitOf("timedBackgroundCleanup");
    // 0xF: all four texts decided, in field order.
    intelligence.textsDecided = 0xF;
    intelligence.texts = {"22", "30", "7", "5"};

    // Three documents come back here, and each is read on its own.
    ASSERT_EQ(documents.size(), 3u);
    EXPECT_EQ(readingOf(documents[0].text), panelOrder);
    EXPECT_EQ(readingOf(documents[1].text), panelSetting);
    EXPECT_EQ(readingOf(documents[2].text), intelligence);
}

// Notes and refusals cross as the reader words them; the texts of the sleep
// fields as the reader finds them.
TEST(BoundaryReads, WhatTheReaderSaysWithItsNotesAndRefusals) {
    // A repeated switch, a dict of two keys, a sleep window with a negative and an infinite time,
    // an empty file, a wrong root, a binary plist's start and one byte over the size limit.
    const std::string kinds[] = {
        "<plist><array><string>VPN</string><string>Torch</string><string>VPN</string></array></plist>",
        "<plist><dict><key>WeeSwitchViewEnabled</key><true/><key>Theme</key><string>dark</string></dict></plist>",
        "<plist><dict><key>Sleep</key><dict><key>BeginTime</key><real>-90.5</real>"
        "<key>EndTime</key><real>1.#INF</real><key>Enabled</key><true/></dict></dict></plist>",
        "",
        "<plist><string>x</string></plist>",
        "bplist00",
        std::string(kPlistMaxFileSize + 1, ' '),
    };
    for (const std::string& file : kinds) {
        const SettingsFileResult result = readSettingsFile(file);
        // Each file must answer as readSettingsFile's result in answered form; the label shows at
        // most the first 120 bytes.
        EXPECT_EQ(readingOf(file), answeredFormOf(result)) << file.substr(0, 120);
    }
    // The begin of the sleep window alone: its end, an infinity, keeps its
    // fields, and a note says so.
    const ReadingAnswer sleep = readingOf(kinds[2]);
    // 0x3 sets the first two bits: the begin's hours and minutes.
    EXPECT_EQ(sleep.textsDecided, 0x3u);
    EXPECT_EQ(sleep.texts, (std::vector<std::string>{"0", "-1.5083333333333"}));
    EXPECT_NE(std::count_if(sleep.notes.begin(), sleep.notes.end(),
                            [](const std::string& note) { return note.find("1.#INF") != std::string::npos; }),
              0);
    // The list that names VPN twice must bring at least one note.
    EXPECT_NE(readingOf(kinds[0]).notes, std::vector<std::string>());
    // An empty file is refused in the reader's own words, and those words are not empty.
    EXPECT_EQ(readingOf(kinds[3]).refusal, readSettingsFile("").refusalText);
    EXPECT_FALSE(readingOf(kinds[3]).refusal.empty());
}

TEST(BoundaryReads, NoBytesAtAllIsAnEmptyFile) {
    // Null with no bytes reads as an empty file: an answer comes back with the empty file's
    // refusal, where torvane_build_documents answers null.
    const Answer answer(torvane_read_settings_file(nullptr, 0));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(readReadingAnswer(answer.get()).refusal, readSettingsFile("").refusalText);
}

TEST(BoundaryReads, TheLimitTheReaderKeeps) {
    // The boundary reports the reader's limit, and a file one byte over it is refused in the
    // reader's words.
    EXPECT_EQ(torvane_settings_file_size_limit(), kPlistMaxFileSize);
    EXPECT_EQ(readingOf(std::string(kPlistMaxFileSize + 1, ' ')).refusal,
              readSettingsFile(std::string(kPlistMaxFileSize + 1, ' ')).refusalText);
}

}  // namespace
}  // namespace torvane::testing
