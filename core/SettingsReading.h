#pragma once

// The three documents' contents as settings, for SettingsFile.cpp only.

#include <optional>
#include <string>
#include <vector>

#include "PlistValue.h"
#include "ReadMessages.h"
#include "SettingsFile.h"

namespace torvane::settings {

// What is gathered while one file is read.
struct Reading {
    SettingsChange change;
    std::vector<ReadNote> notes;

    void note(NoteKind kind, const std::vector<std::string>& parts) {
        notes.push_back({kind, noteText(kind, parts)});
    }
};

// A root array: the switch order. Nothing when it holds no known switch.
std::optional<ReadProblem> readPanelOrder(const PlistValue& root, Reading& reading);

// A root dictionary: PanelSetting.plist or IntelligenceSetting.plist, told
// apart by their keys.
struct DictionaryReading {
    std::optional<SettingsFileKind> kind;
    ReadProblem problem = ReadProblem::NoKnownKey;
};
DictionaryReading readSettingsDictionary(const PlistValue& root, Reading& reading);

}  // namespace torvane::settings
