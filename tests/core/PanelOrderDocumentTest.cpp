/*
 * Checks the panel-order document built from a switch order. The initial catalogue order must
 * match the stored expected text byte for byte. Any other label list must give one string entry
 * per recognised label, placed between a fixed header and footer.
 */
#include <gtest/gtest.h>

#include "Documents.h"
#include "ExpectedDocuments.h"
#include "SwitchCatalogue.h"

namespace torvane {
namespace {

using testing::countOf;
using testing::kExpectedPrologue;

const std::string kHeader = kExpectedPrologue + "<array>";
const std::string kFooter = "\n</array>\n</plist>\n";

// Only switchOrder is set and the rest of GeneratorSettings keeps its defaults, so any difference
// in the output comes from the order alone.
std::string panelOrderOf(std::vector<Text> switchOrder) {
    GeneratorSettings settings;
    settings.switchOrder = std::move(switchOrder);
    return buildPanelOrder(settings);
}

TEST(PanelOrderDocument, InitialOrderListsEveryIdentifierOnTheArrayLine) {
    const std::string text = panelOrderOf(SwitchCatalogue::initialLabels());
    EXPECT_EQ(text, testing::kInitialPanelOrder);
    EXPECT_EQ(text.size(), 788u);
    EXPECT_EQ(countOf(text, '\r'), 0u);
}

TEST(PanelOrderDocument, EntriesFollowTheLabelsGiven) {
    struct Case {
        std::vector<Text> order;
        std::string entries;
    };
    // Unknown, empty and lower-cased labels are dropped, while duplicates are kept. The entry
    // written need not be the bytes given: the raw non-ASCII label comes out as Data.
    const Case cases[] = {
        {{}, ""},
        {{"\xCA\xFD\xBE\xDD"}, "\t<string>Data</string>"},
        {{"VPN", "unknown", "", "wifi", "3G"}, "\t<string>VPN</string>\t<string>3G</string>"},
        {{"LTE", "LTE"}, "\t<string>LTE</string>\t<string>LTE</string>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(panelOrderOf(c.order), kHeader + c.entries + kFooter);
    }
    // With no entries, the document is exactly kHeader + kFooter, so 190 is their combined size.
    EXPECT_EQ(panelOrderOf({}).size(), 190u);
}

}  // namespace
}  // namespace torvane
