#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "BinaryPlist.h"
#include "SwitchCatalogue.h"

namespace torvane::testing {

// Settings files as a user or another tool may leave them: each is taken,
// with notes.

// PanelSetting.plist edited by hand: a byte-order mark, CR LF, booleans,
// a fixed key with another value, one missing and one unknown; all three
// options on.
inline const std::string kHandEditedPanelSetting =
    "\xEF\xBB\xBF<plist version=\"1.0\">\r\n<dict>\r\n"
    "  <key>WeeSwitchViewEnabled</key> <true/>\r\n"
    "  <key>PanelEnabled</key> <integer>1</integer>\r\n"
    "  <!-- one row -->\r\n"
    "  <key>WeeMultiLineEnabled</key> <false/>\r\n"
    "  <key>LaunchApp</key> <integer>1</integer>\r\n"
    "  <key>Theme</key> <string>dark</string>\r\n"
    "  <key>SetNotificationShow</key> <integer>0</integer>\r\n"
    "</dict>\r\n</plist>\r\n";

// IntelligenceSetting.plist edited by hand: integer times (22:30 to 7:15),
// <true/>, a value out of range and an unknown key.
inline const std::string kHandEditedIntelligence = R"(<plist version="1.0"><dict>
 <key>Sleep</key><dict>
  <key>BeginTime</key><integer>81000</integer>
  <key>EndTime</key><integer>26100</integer>
  <key>Enabled</key><true/>
  <key>OutState</key><integer>-2</integer></dict>
 <key>3G</key><dict><key>Enabled</key><integer>2</integer><key>Delay</key><integer>60</integer></dict>
 <key>Background</key><dict><key>Enabled</key><false/><key>Delay</key><integer>300</integer></dict>
 <key>LowBattery</key><dict><key>Enabled</key><integer>0</integer><key>Level</key><integer>20</integer></dict>
 <key>KBatteryDoctor_inSleepMode</key><integer>0</integer>
 <key>Extra</key><integer>5</integer>
</dict></plist>)";

// PanelOrder.plist as a binary list: VPN first, an unknown switch, and the
// last two of the catalogue missing.
inline std::string handMadeBinaryOrder() {
    BinaryPlistBuilder builder;
    std::vector<std::uint64_t> items{builder.ascii("VPN"), builder.ascii("Torch")};
    const auto& entries = SwitchCatalogue::entries();
    for (std::size_t i = 0; i < 22; ++i) {
        if (entries[i].identifier != "VPN") items.push_back(builder.ascii(std::string(entries[i].identifier)));
    }
    return builder.build(builder.array(items));
}

// The order that file gives: VPN, then the catalogue's order.
inline std::vector<Text> handMadeOrder() {
    const auto& entries = SwitchCatalogue::entries();
    std::vector<Text> order;
    for (const SwitchEntry& entry : entries) {
        if (entry.identifier == "VPN") order.emplace(order.begin(), entry.label);
        else order.emplace_back(entry.label);
    }
    return order;
}

}  // namespace torvane::testing
