// buildDocuments on arbitrary settings: any bytes as labels and sleep texts,
// any booleans. The three documents keep their names, order and frame, carry
// only ASCII, and the only parts that vary are those the settings choose.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Documents.h"
#include "NumberText.h"
#include "SwitchCatalogue.h"

#include "FuzzCheck.h"

namespace {

using torvane::fuzz::check;

using torvane::GeneratorSettings;


// Any byte from 0x80 up fails at once; an empty text counts as ASCII.
bool isAscii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// One panel-order entry for a switch identifier: a tab, then the identifier inside string tags,
// with no newline added, so entries for several switches are joined back to back.
std::string entryFor(std::string_view identifier) {
    return "\t<string>" + std::string(identifier) + "</string>";
}

// The same switches in catalogue order, with neither time and all options off:
// the frame every document must keep.
const torvane::DocumentSet& plainDocuments(bool lock, bool background, bool sleep) {
    // One cached set per combination of the three flags, built on first use and kept for the rest
    // of the fuzzing run, so most inputs reuse an earlier build.
    static torvane::DocumentSet sets[8];
    static bool built[8] = {};
    // Lock is bit 2, background bit 1 and sleep bit 0, so lock and sleep on with background off
    // gives key 5.
    const int key = lock * 4 + background * 2 + sleep;
    if (!built[key]) {
        GeneratorSettings plain;
        plain.lockScreen3GTo2G = lock;
        plain.timedBackgroundCleanup = background;
        plain.timedSleep = sleep;
        sets[key] = torvane::buildDocuments(plain);
        built[key] = true;
    }
    return sets[key];
}

// Expected text: the plain panel order split at byte 171, with one entry inserted per label of the
// settings that matches a catalogue label. A repeated label gives repeated entries, and a label
// matching nothing adds nothing.
void checkPanelOrder(const GeneratorSettings& settings, const std::string& text) {
    const std::string frame = plainDocuments(false, false, false)[0].text;
    check(frame.size() == 190, "empty panel order is not 190 bytes");
    std::string entries;
    for (const std::string& label : settings.switchOrder) {
        for (const torvane::SwitchEntry& entry : torvane::SwitchCatalogue::entries()) {
            if (entry.label == label) entries += entryFor(entry.identifier);
        }
    }
    // The plain frame is 190 bytes, so the entries sit between its first 171 bytes and its last
    // 19.
    check(text == frame.substr(0, 171) + entries + frame.substr(171), "panel order");
}

void checkPanelSetting(const GeneratorSettings& settings, const std::string& text) {
    // A fixed length of 498 leaves room for exactly one digit per integer value.
    check(text.size() == 498, "panel setting is not 498 bytes");
    const std::string plain = plainDocuments(false, false, false)[1].text;
    const auto value = [&](std::string_view key) {
        const std::size_t at = text.find("<key>" + std::string(key) + "</key>\n\t<integer>");
        check(at != std::string::npos, "panel setting key missing");
        // "<key>" (5) + "</key>" (6) + "\n\t" (2) + "<integer>" (9) = 22, so this is the first
        // byte after "<integer>"; for "PanelEnabled" (12 bytes) it is at + 34.
        return text[at + key.size() + 22];
    };
    check(value("PanelEnabled") == (settings.batteryCallout ? '1' : '0'), "PanelEnabled");
    // This value is the inverse of singleRow: a single row writes '0'.
    check(value("WeeMultiLineEnabled") == (settings.singleRow ? '0' : '1'), "WeeMultiLineEnabled");
    check(value("WeeSwitchViewEnabled") == (settings.showTaskBar ? '1' : '0'),
          "WeeSwitchViewEnabled");
    // Apart from those three digits the text is fixed.
    std::size_t differing = 0;
    // Compared position by position against the plain text, which relies on that text also being
    // 498 bytes long.
    for (std::size_t i = 0; i < text.size(); ++i) differing += text[i] != plain[i];
    check(differing <= 3, "panel setting frame changed");
}

void checkIntelligenceSetting(const GeneratorSettings& settings, const std::string& text) {
    // Built with the same three flags as the settings, so only the two times may differ from it.
    const std::string plain =
        plainDocuments(settings.lockScreen3GTo2G, settings.timedBackgroundCleanup,
                       settings.timedSleep)[2]
            .text;
    // The plain document holds both times as "0".
    const std::string marker = "<real>0</real>";
    const std::size_t first = plain.find(marker);
    // Searching from first + 1 makes the second match a different occurrence.
    const std::size_t second = plain.find(marker, first + 1);
    check(first != std::string::npos && second != std::string::npos, "plain sleep times");

    const auto timeText = [](const std::string& hours, const std::string& minutes) {
        // Any text reads as a number, so both times always yield some value; hours "7" and minutes
        // "30" give 7 * 3600 + 30 * 60 = 27000 seconds.
        return torvane::numberToText(torvane::textToNumber(hours) * 3600.0 +
                                     torvane::textToNumber(minutes) * 60.0);
    };
    const std::string begin = timeText(settings.sleepBeginHours, settings.sleepBeginMinutes);
    const std::string end = timeText(settings.sleepEndHours, settings.sleepEndMinutes);
    check(!begin.empty() && begin.size() <= 20 && !end.empty() && end.size() <= 20,
          "time text length");
    // "<real>" is 6 bytes, so first + 6 is the single "0" of the first time and first + 7 the byte
    // after it; the same holds at second for the end time.
    const std::string expected = plain.substr(0, first + 6) + begin +
                                 plain.substr(first + 7, second + 6 - (first + 7)) + end +
                                 plain.substr(second + 7);
    check(text == expected, "intelligence setting");
    // The plain text holds 826 bytes besides its two one-byte "0"s, which the two time texts
    // replace.
    check(text.size() == 826 + begin.size() + end.size(), "intelligence setting length");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    GeneratorSettings settings;
    // The six options come first, then the four sleep texts of up to 64 bytes each; once the data
    // runs out, these calls give false and empty strings.
    settings.batteryCallout = input.ConsumeBool();
    settings.singleRow = input.ConsumeBool();
    settings.showTaskBar = input.ConsumeBool();
    settings.lockScreen3GTo2G = input.ConsumeBool();
    settings.timedBackgroundCleanup = input.ConsumeBool();
    settings.timedSleep = input.ConsumeBool();
    settings.sleepBeginHours = input.ConsumeRandomLengthString(64);
    settings.sleepBeginMinutes = input.ConsumeRandomLengthString(64);
    settings.sleepEndHours = input.ConsumeRandomLengthString(64);
    settings.sleepEndMinutes = input.ConsumeRandomLengthString(64);
    const auto& catalogue = torvane::SwitchCatalogue::entries();
    // Each pass consumes at least one byte for its choice, so the loop ends with the input.
    while (input.remaining_bytes() > 0) {
        // Mostly real labels, so that reordered and repeated switches occur.
        if (input.ConsumeBool()) {
            settings.switchOrder.emplace_back(
                catalogue[input.ConsumeIntegralInRange<std::size_t>(0, catalogue.size() - 1)]
                    .label);
        } else {
            // Arbitrary labels of up to 16 bytes mostly match no catalogue entry, and
            // checkPanelOrder then expects no entry for them.
            settings.switchOrder.push_back(input.ConsumeRandomLengthString(16));
        }
    }

    const torvane::DocumentSet documents = torvane::buildDocuments(settings);
    // The three documents are expected in this fixed order, which the other checks rely on when
    // they index them.
    check(documents[0].fileName == "PanelOrder.plist", "first file name");
    check(documents[1].fileName == "PanelSetting.plist", "second file name");
    check(documents[2].fileName == "IntelligenceSetting.plist", "third file name");
    for (const torvane::Document& document : documents) check(isAscii(document.text), "non-ASCII");
    checkPanelOrder(settings, documents[0].text);
    checkPanelSetting(settings, documents[1].text);
    checkIntelligenceSetting(settings, documents[2].text);
    return 0;
}
