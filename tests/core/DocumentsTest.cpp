/*
 * Checks buildDocuments, which turns settings into three named texts in a fixed order. Untouched
 * settings must reproduce the expected initial files byte for byte. Each boolean option must flip
 * one digit in one file. The four sleep texts must land in the matching begin or end time of the
 * third file.
 */
#include <gtest/gtest.h>

#include "Documents.h"
#include "ExpectedDocuments.h"
#include "UntouchedSettings.h"

namespace torvane {
namespace {

// The comparison goes by index, so the order of the set matters as well as its content; the third
// size, 832, is the same one the intelligence test expects for its initial state.
TEST(Documents, UntouchedWindowGivesTheInitialFilesInWriteOrder) {
    const DocumentSet documents = buildDocuments(testing::untouchedSettings());
    for (std::size_t i = 0; i < documents.size(); ++i) {
        EXPECT_EQ(documents[i].fileName, testing::kInitialFiles[i].first);
        EXPECT_EQ(documents[i].text, testing::kInitialFiles[i].second) << documents[i].fileName;
    }
    EXPECT_EQ(documents[0].text.size(), 788u);
    EXPECT_EQ(documents[1].text.size(), 498u);
    EXPECT_EQ(documents[2].text.size(), 832u);
}

// Each option alone, so that two options that trade places, in the settings
// or in a builder, change the wrong entry.
TEST(Documents, EachOptionSetsItsOwnEntryAndNoOther) {
    struct Case {
        bool GeneratorSettings::*option;
        std::size_t file;
        const char* entry;  // the entry's text once the option is set
    };
    // The text just before each Enabled key tells the three intelligence blocks apart; the
    // singleRow entry ends in 0, so an option may lower a digit as well as raise it.
    const Case cases[] = {
        {&GeneratorSettings::batteryCallout, 1, "<key>PanelEnabled</key>\n\t<integer>1<"},
        {&GeneratorSettings::singleRow, 1, "<key>WeeMultiLineEnabled</key>\n\t<integer>0<"},
        {&GeneratorSettings::showTaskBar, 1, "<key>WeeSwitchViewEnabled</key>\n\t<integer>1<"},
        {&GeneratorSettings::lockScreen3GTo2G, 2,
         "<integer>60</integer>\n\t\t<key>Enabled</key>\n\t\t<integer>1<"},
        {&GeneratorSettings::timedBackgroundCleanup, 2,
         "<integer>600</integer>\n\t\t<key>Enabled</key>\n\t\t<integer>1<"},
        {&GeneratorSettings::timedSleep, 2, "</real>\n\t\t<key>Enabled</key>\n\t\t<integer>1<"},
    };
    const DocumentSet plain = buildDocuments(GeneratorSettings{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        GeneratorSettings settings;
        // Each case starts from default settings with only this one member set through the pointer
        // to member, so any other file that differs from the plain set means the option reached
        // it.
        settings.*c.option = true;
        const DocumentSet documents = buildDocuments(settings);
        for (std::size_t file = 0; file < documents.size(); ++file) {
            if (file != c.file) {
                EXPECT_EQ(documents[file].text, plain[file].text) << documents[file].fileName;
                continue;
            }
            const std::string& text = documents[file].text;
            EXPECT_NE(text.find(c.entry), std::string::npos);
            ASSERT_EQ(text.size(), plain[file].text.size()) << "an option changes one digit, not the length";
            std::size_t differing = 0;
            for (std::size_t i = 0; i < text.size(); ++i) differing += text[i] != plain[file].text[i];
            EXPECT_EQ(differing, 1u) << "one digit changes";
        }
    }
}

// Four different texts: hours and minutes of the begin and the end cannot
// trade places unseen.
TEST(Documents, EachSleepTextFeedsItsOwnTime) {
    GeneratorSettings settings;
    settings.sleepBeginHours = "1";
    settings.sleepBeginMinutes = "2";
    settings.sleepEndHours = "3";
    settings.sleepEndMinutes = "4";
    // Seconds are hours times 3600 plus minutes times 60: 1 and 2 give 3600 + 120 = 3720 for the
    // begin, 3 and 4 give 10800 + 240 = 11040 for the end.
    const std::string text = buildDocuments(settings)[2].text;
    EXPECT_NE(text.find("<key>BeginTime</key>\n\t\t<real>3720</real>"), std::string::npos) << text;
    EXPECT_NE(text.find("<key>EndTime</key>\n\t\t<real>11040</real>"), std::string::npos) << text;
}

}  // namespace
}  // namespace torvane
