/*
 * Checks writeDocuments against a fake platform that logs each call, keeps written files by name,
 * and fails the names listed in its refuse or breakOff sets. The three documents are replaced one
 * at a time in set order, one message ends the run, and the boolean result says whether all files
 * were written.
 */
#include "OutputWriter.h"

#include <gtest/gtest.h>

#include "FakeOutputPlatform.h"

namespace torvane {
namespace {

using testing::FakeOutputPlatform;

// Written out here, apart from the program's own constants.
const std::string kTitle = u8"信息";
const std::string kSuccess = u8"文件生成成功\r\n请将生成的plist文件拷贝至/var/mobile/Library/kBatteryDoctorPro";
const std::string kFailure = u8"文件生成失败，请联系作者";

DocumentSet sampleDocuments() {
    return {{{kPanelOrderFileName, "order"},
             {kPanelSettingFileName, "setting"},
             {kIntelligenceSettingFileName, "intelligence"}}};
}

TEST(OutputWriter, WritesAllThreeInOrderThenReportsSuccessOnce) {
    FakeOutputPlatform platform;
    EXPECT_TRUE(writeDocuments(sampleDocuments(), platform));
    // The number after each name is the text's length, so "order" logs 5 and "intelligence" 12.
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"replace PanelOrder.plist 5",
                                                        "replace PanelSetting.plist 7",
                                                        "replace IntelligenceSetting.plist 12",
                                                        "message"}));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].first, kTitle);
    EXPECT_EQ(platform.messages[0].second, kSuccess);
    EXPECT_EQ(platform.files.at("IntelligenceSetting.plist"), "intelligence");
}

// The first failure ends the run: the files after it are not even asked for,
// and what was written before it stays.
TEST(OutputWriter, StopsAtTheFirstFailingFileAndReportsIt) {
    struct Case {
        const char* name;
        std::set<std::string, std::less<>> FakeOutputPlatform::*failure;
        const char* file;
        std::size_t asked;  // files handed to the platform
    };
    // Refusing and breaking off both count as failures; asked equals the position of the failing
    // file, since that file is still handed over.
    const Case cases[] = {
        {"first refused", &FakeOutputPlatform::refuse, "PanelOrder.plist", 1},
        {"first broken off", &FakeOutputPlatform::breakOff, "PanelOrder.plist", 1},
        {"second refused", &FakeOutputPlatform::refuse, "PanelSetting.plist", 2},
        {"second broken off", &FakeOutputPlatform::breakOff, "PanelSetting.plist", 2},
        {"third refused", &FakeOutputPlatform::refuse, "IntelligenceSetting.plist", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeOutputPlatform platform;
        // An old third file is seeded so that a run stopped before it can be seen to leave it as
        // it was.
        platform.files["IntelligenceSetting.plist"] = "old";
        (platform.*c.failure).insert(c.file);
        EXPECT_FALSE(writeDocuments(sampleDocuments(), platform));

        // Every file up to and including the failing one is asked for, plus the one message.
        ASSERT_EQ(platform.calls.size(), c.asked + 1);
        EXPECT_EQ(platform.calls.back(), "message");
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].first, kTitle);
        EXPECT_EQ(platform.messages[0].second, kFailure);
        if (c.asked > 1) {
            EXPECT_EQ(platform.files.at("PanelOrder.plist"), "order");
        }
        if (c.asked < 3) {
            EXPECT_EQ(platform.files.at("IntelligenceSetting.plist"), "old");
        }
    }
}

TEST(OutputWriter, EmptyTextIsHandedOnLikeAnyOther) {
    FakeOutputPlatform platform;
    DocumentSet documents = sampleDocuments();
    documents[1].text.clear();
    EXPECT_TRUE(writeDocuments(documents, platform));
    EXPECT_EQ(platform.calls[1], "replace PanelSetting.plist 0");
    EXPECT_EQ(platform.files.at("PanelSetting.plist"), "");
}

}  // namespace
}  // namespace torvane
