/*
 * Runs buildPanelSetting over all eight combinations of its three boolean options. Each result
 * must equal the expected text, be 498 bytes long and contain no carriage return.
 */
#include <gtest/gtest.h>

#include "Documents.h"
#include "ExpectedDocuments.h"

namespace torvane {
namespace {

using testing::countOf;
using testing::expectedPanelSetting;

TEST(PanelSettingDocument, EveryCombinationOfTheThreeOptions) {
    // Bits 0, 1 and 2 of mask set callout, single row and task bar. For example, mask 5 sets the
    // callout and the task bar only.
    for (int mask = 0; mask < 8; ++mask) {
        GeneratorSettings settings;
        settings.batteryCallout = mask & 1;
        settings.singleRow = mask & 2;
        settings.showTaskBar = mask & 4;
        const std::string text = buildPanelSetting(settings);
        SCOPED_TRACE(mask);
        // Multi-line is written as the opposite of the single-row choice.
        EXPECT_EQ(text, expectedPanelSetting(settings.batteryCallout, !settings.singleRow,
                                             settings.showTaskBar));
        EXPECT_EQ(text.size(), 498u);
        EXPECT_EQ(countOf(text, '\r'), 0u);
    }
}

}  // namespace
}  // namespace torvane
