/*
 * Builds the IntelligenceSetting.plist text in one pass by joining fixed fragments in document
 * order. The prologue and header come first. Then come the 3G and Background dicts, each with an
 * Enabled flag from the settings, and the Sleep dict, whose BeginTime and EndTime are the sleep
 * fields turned into seconds of the day. The footer closes the text. Both time texts are computed
 * before any appending, so the buffer is reserved once.
 */
#include "Documents.h"

#include <string_view>

#include "NumberText.h"
#include "PlistPrologue.h"

namespace torvane {

namespace {
constexpr std::string_view kHeader =
    "<dict>\n"
    "\t<key>KBatteryDoctor_inSleepMode</key>\n\t<integer>0</integer>\n"
    "\t<key>LowBattery</key>\n\t<dict>\n"
    "\t\t<key>Enabled</key>\n\t\t<integer>0</integer>\n"
    "\t\t<key>Level</key>\n\t\t<integer>20</integer>\n"
    "\t</dict>\n";

// The target app reads the CR LF breaks before Background, Sleep and the
// closing </dict>, and a text without a final line break, as they stand.
constexpr std::string_view kThreeGOpen =
    "\t<key>3G</key>\n\t<dict>\n"
    "\t\t<key>Delay</key>\n\t\t<integer>60</integer>\n"
    "\t\t<key>Enabled</key>\n\t\t";
constexpr std::string_view kBackgroundOpen =
    "\r\n\t<key>Background</key>\n\t<dict>\n"
    "\t\t<key>Delay</key>\n\t\t<integer>600</integer>\n"
    "\t\t<key>Enabled</key>\n\t\t";
constexpr std::string_view kDictClose = "\n\t</dict>";
constexpr std::string_view kSleepOpen =
    "\r\n\t<key>Sleep</key>\n\t<dict>\n"
    "\t\t<key>BeginTime</key>\n\t\t<real>";
constexpr std::string_view kSleepEnabledOpen = "</real>\n\t\t<key>Enabled</key>\n\t\t";
constexpr std::string_view kSleepEndOpen = "\n\t\t<key>EndTime</key>\n\t\t<real>";
constexpr std::string_view kSleepClose =
    "</real>\n\t\t<key>OutState</key>\n\t\t<integer>-2</integer>\n\t</dict>";
constexpr std::string_view kFooter = "\r\n</dict>\n</plist>";

constexpr std::string_view flag(bool enabled) {
    return enabled ? "<integer>1</integer>" : "<integer>0</integer>";
}
}  // namespace

// With hours 22 and minutes 30.5, this gives 79200 + 1830 = 81030.
double secondsOfDay(double hours, double minutes) {
    // Each product and the sum are rounded to double: SSE arithmetic, and no
    // fused multiply-add under strict ISO C++ (-ffp-contract=off).
    return hours * 3600.0 + minutes * 60.0;
}

std::string sleepTimeText(const Text& hours, const Text& minutes) {
    // Each field is parsed by textToNumber, so an empty field or one without digits counts as 0.
    // For example, "22" and "30.5" give 81030, which is written as "81030".
    return numberToText(secondsOfDay(textToNumber(hours), textToNumber(minutes)));
}

std::string buildIntelligenceSetting(const GeneratorSettings& settings) {
    const std::string beginText = sleepTimeText(settings.sleepBeginHours, settings.sleepBeginMinutes);
    const std::string endText = sleepTimeText(settings.sleepEndHours, settings.sleepEndMinutes);

    std::string text;
    text.reserve(826 + beginText.size() + endText.size());
    text.append(kPlistPrologue).append(kHeader);
    // Each fragment ends or begins mid-line, so each flag or time lands between an opening
    // fragment and the fragment that follows it.
    text.append(kThreeGOpen).append(flag(settings.lockScreen3GTo2G)).append(kDictClose);
    text.append(kBackgroundOpen).append(flag(settings.timedBackgroundCleanup)).append(kDictClose);
    text.append(kSleepOpen).append(beginText);
    text.append(kSleepEnabledOpen).append(flag(settings.timedSleep)).append(kSleepEndOpen).append(endText);
    text.append(kSleepClose).append(kFooter);
    return text;
}

}  // namespace torvane
