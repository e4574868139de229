/*
 * Reads one settings document from raw bytes and reports what it decides or why it is refused.
 * readPlist parses the bytes. The root's type then selects the reader: arrays go to
 * readPanelOrder, dictionaries to readSettingsDictionary, and anything else is refused. Accepted
 * results carry the kind, change and notes moved out of a settings::Reading, while refused results
 * carry only the format, the refusal and its text. applySettingsChange later copies just the
 * decided fields onto GeneratorSettings.
 */
#include "SettingsFile.h"

#include <array>
#include <utility>

#include "ReadMessages.h"
#include "SettingsReading.h"

namespace torvane {

namespace {

SettingsFileResult refused(PlistFormat format, ReadRefusal refusal) {
    SettingsFileResult result;
    result.format = format;
    // The text is built before refusal is moved into the result.
    result.refusalText = refusalText(refusal);
    result.refusal = std::move(refusal);
    return result;
}

SettingsFileResult refused(PlistFormat format, ReadProblem problem) {
    ReadRefusal refusal;
    refusal.problem = problem;
    return refused(format, std::move(refusal));
}

SettingsFileResult taken(PlistFormat format, SettingsFileKind kind, settings::Reading&& reading) {
    SettingsFileResult result;
    result.format = format;
    result.kind = kind;
    result.change = std::move(reading.change);
    result.notes = std::move(reading.notes);
    return result;
}

}  // namespace

SettingsFileResult readSettingsFile(std::string_view bytes) {
    const PlistReadResult plist = readPlist(bytes);
    // The plist's format is kept even on refusal.
    if (!plist.root) return refused(plist.format, plist.refusal);
    const PlistValue& root = *plist.root;

    settings::Reading reading;
    if (root.type == PlistType::Array) {
        // A returned problem refuses the file. Any notes already raised are dropped with the
        // reading, so a refused result has no notes and no change.
        if (const std::optional<ReadProblem> problem = settings::readPanelOrder(root, reading)) {
            return refused(plist.format, *problem);
        }
        return taken(plist.format, SettingsFileKind::PanelOrder, std::move(reading));
    }
    if (root.type == PlistType::Dictionary) {
        const settings::DictionaryReading found = settings::readSettingsDictionary(root, reading);
        if (!found.kind) return refused(plist.format, found.problem);
        return taken(plist.format, *found.kind, std::move(reading));
    }
    // A root that is neither an array nor a dictionary, such as a string or an integer.
    return refused(plist.format, ReadProblem::WrongRootType);
}

void applySettingsChange(const SettingsChange& change, GeneratorSettings& settings) {
    using Flag = std::pair<std::optional<bool> SettingsChange::*, bool GeneratorSettings::*>;
    // Pairs each decided flag with the setting it overrides. Each pair is independent, so their
    // order does not matter.
    static constexpr std::array<Flag, 6> kFlags{{
        {&SettingsChange::batteryCallout, &GeneratorSettings::batteryCallout},
        {&SettingsChange::singleRow, &GeneratorSettings::singleRow},
        {&SettingsChange::showTaskBar, &GeneratorSettings::showTaskBar},
        {&SettingsChange::lockScreen3GTo2G, &GeneratorSettings::lockScreen3GTo2G},
        {&SettingsChange::timedBackgroundCleanup, &GeneratorSettings::timedBackgroundCleanup},
        {&SettingsChange::timedSleep, &GeneratorSettings::timedSleep},
    }};
    // A set order replaces the whole list, never just part of it.
    if (change.switchOrder) settings.switchOrder = *change.switchOrder;
    for (const auto& [decided, field] : kFlags) {
        if (change.*decided) settings.*field = *(change.*decided);
    }
    // Hours and minutes are set together from one SleepTimeTexts, so they always come from the
    // same reading.
    if (change.sleepBegin) {
        settings.sleepBeginHours = change.sleepBegin->hours;
        settings.sleepBeginMinutes = change.sleepBegin->minutes;
    }
    if (change.sleepEnd) {
        settings.sleepEndHours = change.sleepEnd->hours;
        settings.sleepEndMinutes = change.sleepEnd->minutes;
    }
}

}  // namespace torvane
