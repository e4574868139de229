#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "GeneratorSettings.h"
#include "PlistReader.h"
#include "ReadProblem.h"
#include "SleepTimeTexts.h"
#include "Text.h"

namespace torvane {

// Which of the three documents a file is, as told by what it holds.
enum class SettingsFileKind { PanelOrder, PanelSetting, IntelligenceSetting };

// What one file decides. An unset field is not decided by the file and
// keeps whatever value it has.
struct SettingsChange {
    // Always all 24 catalogue labels when set.
    std::optional<std::vector<Text>> switchOrder;
    std::optional<bool> batteryCallout;
    std::optional<bool> singleRow;
    std::optional<bool> showTaskBar;
    std::optional<bool> lockScreen3GTo2G;
    std::optional<bool> timedBackgroundCleanup;
    std::optional<bool> timedSleep;
    std::optional<SleepTimeTexts> sleepBegin;
    std::optional<SleepTimeTexts> sleepEnd;
};

// Something in an accepted file that was skipped, left unchanged or will be
// written differently.
enum class NoteKind {
    UnknownSwitch,
    NotASwitch,
    RepeatedSwitch,
    MissingSwitches,
    UnknownKey,
    FixedValueDiffers,
    FixedKeyMissing,
    GroupNotDictionary,
    OptionValueInvalid,
    OptionMissing,
    SleepTimeNotNumber,
    SleepTimeNotFinite,
    SleepTimeUnreachable,
    SleepTimeRounded,
};

struct ReadNote {
    NoteKind kind;
    std::string text;  // user-facing, UTF-8, without the file's name
};

struct SettingsFileResult {
    // Set when the file was taken; `refusal` is set otherwise, and then
    // `change` is empty and `notes` too.
    std::optional<SettingsFileKind> kind;
    PlistFormat format = PlistFormat::Xml;
    SettingsChange change;
    std::vector<ReadNote> notes;
    std::optional<ReadRefusal> refusal;
    // The refusal as the user reads it (UTF-8, without the file's name);
    // empty when the file was taken.
    std::string refusalText;
};

// Reads any of the three documents, XML or binary, from its bytes: what it
// decides, with notes, or why it is refused as a whole.
SettingsFileResult readSettingsFile(std::string_view bytes);

// Sets what the change decides and nothing else.
void applySettingsChange(const SettingsChange& change, GeneratorSettings& settings);

}  // namespace torvane
