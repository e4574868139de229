/*
 * Builds the panel-setting property list: a fixed header whose three keys are always 0, then three
 * 0/1 flags chosen from the settings, then the closing tags.
 */
#include "Documents.h"

#include <string_view>

#include "PlistPrologue.h"

namespace torvane {

namespace {
constexpr std::string_view kHeader =
    "<dict>\n"
    "\t<key>LaunchApp</key>\n\t<integer>0</integer>\n"
    "\t<key>SetNotificationShow</key>\n\t<integer>0</integer>\n"
    "\t<key>WeeBatteryViewEnabled</key>\n\t<integer>0</integer>";
constexpr std::string_view kFooter = "\n</dict>\n</plist>\n";

// One integer entry whose value is 0 or 1; each opens its own line.
struct FlagEntry {
    std::string_view whenOne;
    std::string_view whenZero;
    std::string_view pick(bool one) const { return one ? whenOne : whenZero; }
};
// Both spellings are complete lines, so the document is built only by appending constants.
constexpr FlagEntry kPanelEnabled{"\n\t<key>PanelEnabled</key>\n\t<integer>1</integer>",
                                  "\n\t<key>PanelEnabled</key>\n\t<integer>0</integer>"};
constexpr FlagEntry kMultiLine{"\n\t<key>WeeMultiLineEnabled</key>\n\t<integer>1</integer>",
                               "\n\t<key>WeeMultiLineEnabled</key>\n\t<integer>0</integer>"};
constexpr FlagEntry kSwitchView{"\n\t<key>WeeSwitchViewEnabled</key>\n\t<integer>1</integer>",
                                "\n\t<key>WeeSwitchViewEnabled</key>\n\t<integer>0</integer>"};
}  // namespace

std::string buildPanelSetting(const GeneratorSettings& settings) {
    std::string text;
    // The reserve only sets the first allocation; the string still grows if the text turns out
    // longer.
    text.reserve(498);
    text.append(kPlistPrologue).append(kHeader);
    // The battery callout choice turns PanelEnabled on directly.
    text.append(kPanelEnabled.pick(settings.batteryCallout));
    // The app stores the opposite: multi-line is on unless single row is chosen.
    text.append(kMultiLine.pick(!settings.singleRow));
    // The task bar choice maps straight to WeeSwitchViewEnabled, with no inversion.
    text.append(kSwitchView.pick(settings.showTaskBar));
    text.append(kFooter);
    return text;
}

}  // namespace torvane
