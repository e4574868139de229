#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace torvane::testing {

// The documents spelled out here, independently of the program's own
// fragments, so that a wrong byte in those shows.

// The opening of every document.
inline const std::string kExpectedPrologue =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";

// What the untouched window writes: the catalogue order, the task bar shown,
// every automatic action off and the sleep window from 0:00 to 6:00.
inline const std::string kInitialPanelOrder =
    kExpectedPrologue + "<array>" +
    "\t<string>WiFi</string>\t<string>Data</string>\t<string>3G</string>"
    "\t<string>4G</string>\t<string>LTE</string>\t<string>KillBackground</string>"
    "\t<string>HomeButton</string>\t<string>Airplane</string>"
    "\t<string>Location</string>\t<string>DND</string>"
    "\t<string>Flashlight</string>\t<string>SleepButton</string>"
    "\t<string>Rotation</string>\t<string>Backlight</string>"
    "\t<string>AutoLock</string>\t<string>Mute</string>"
    "\t<string>ClearBadge</string>\t<string>VPN</string>"
    "\t<string>Hotspot</string>\t<string>Respring</string>"
    "\t<string>Reboot</string>\t<string>Shutdown</string>"
    "\t<string>Bluetooth</string>\t<string>Uicache</string>"
    "\n</array>\n</plist>\n";

// PanelSetting.plist with the three option values given.
inline std::string expectedPanelSetting(int panel, int multiLine, int switchView) {
    const auto entry = [](const char* key, int value) {
        return std::string("\n\t<key>") + key + "</key>\n\t<integer>" + std::to_string(value) +
               "</integer>";
    };
    return kExpectedPrologue + "<dict>" + entry("LaunchApp", 0) +
           entry("SetNotificationShow", 0) + entry("WeeBatteryViewEnabled", 0) +
           entry("PanelEnabled", panel) + entry("WeeMultiLineEnabled", multiLine) +
           entry("WeeSwitchViewEnabled", switchView) + "\n</dict>\n</plist>\n";
}

inline const std::string kInitialPanelSetting = expectedPanelSetting(0, 1, 1);

inline const std::string kInitialIntelligenceSetting =
    kExpectedPrologue +
    "<dict>\n"
    "\t<key>KBatteryDoctor_inSleepMode</key>\n\t<integer>0</integer>\n"
    "\t<key>LowBattery</key>\n\t<dict>\n"
    "\t\t<key>Enabled</key>\n\t\t<integer>0</integer>\n"
    "\t\t<key>Level</key>\n\t\t<integer>20</integer>\n\t</dict>\n"
    "\t<key>3G</key>\n\t<dict>\n"
    "\t\t<key>Delay</key>\n\t\t<integer>60</integer>\n"
    "\t\t<key>Enabled</key>\n\t\t<integer>0</integer>\n\t</dict>\r\n"
    "\t<key>Background</key>\n\t<dict>\n"
    "\t\t<key>Delay</key>\n\t\t<integer>600</integer>\n"
    "\t\t<key>Enabled</key>\n\t\t<integer>0</integer>\n\t</dict>\r\n"
    "\t<key>Sleep</key>\n\t<dict>\n"
    "\t\t<key>BeginTime</key>\n\t\t<real>0</real>\n"
    "\t\t<key>Enabled</key>\n\t\t<integer>0</integer>\n"
    "\t\t<key>EndTime</key>\n\t\t<real>21600</real>\n"
    "\t\t<key>OutState</key>\n\t\t<integer>-2</integer>\n\t</dict>\r\n"
    "</dict>\n</plist>";

// The three files of the untouched window, by name, in write order.
inline const std::array<std::pair<const char*, std::string>, 3> kInitialFiles{{
    {"PanelOrder.plist", kInitialPanelOrder},
    {"PanelSetting.plist", kInitialPanelSetting},
    {"IntelligenceSetting.plist", kInitialIntelligenceSetting},
}};

// The same names for the Windows side.
inline const wchar_t* const kFileNames[] = {L"PanelOrder.plist", L"PanelSetting.plist",
                                           L"IntelligenceSetting.plist"};

inline std::size_t countOf(const std::string& text, char c) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

}  // namespace torvane::testing
