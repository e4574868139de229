// PanelSetting.plist and IntelligenceSetting.plist: each key of the
// documents as the generator writes them, with what it decides. Read by
// key, never by position.

#include <array>
#include <cmath>
#include <cstdint>

#include "NumberText.h"
#include "SettingsReading.h"

namespace torvane::settings {

namespace {

// Chooses how readEntry treats an entry's value and what noteMissing says when its key is absent.
enum class Role {
    Fixed,  // always the same integer
    Flag,   // an option: 0 or 1, false or true
    Time,   // one end of the sleep window, in seconds
    Group,  // a dictionary of its own entries
};

// One key of a document's schema. Only the fields its role uses matter: fixed for Fixed; flag,
// inverted and name for Flag; time and name for Time; members and memberCount for Group.
struct Entry {
    std::string_view key;
    Role role;
    std::int64_t fixed;
    std::optional<bool> SettingsChange::*flag;
    bool inverted;  // a flag whose 0 means the option is on
    std::optional<SleepTimeTexts> SettingsChange::*time;
    SettingName name;
    // Points at one of the static std::array tables below, so it stays valid for the whole
    // program.
    const Entry* members;
    std::size_t memberCount;
};

constexpr Entry fixed(std::string_view key, std::int64_t value) {
    return {key, Role::Fixed, value, nullptr, false, nullptr, SettingName::BatteryCallout, nullptr,
            0};
}
constexpr Entry flag(std::string_view key, std::optional<bool> SettingsChange::*field,
                     SettingName name, bool inverted = false) {
    return {key, Role::Flag, 0, field, inverted, nullptr, name, nullptr, 0};
}
constexpr Entry time(std::string_view key, std::optional<SleepTimeTexts> SettingsChange::*field,
                     SettingName name) {
    return {key, Role::Time, 0, nullptr, false, field, name, nullptr, 0};
}
// N comes from the member array, so memberCount always matches it.
template <std::size_t N>
constexpr Entry group(std::string_view key, const std::array<Entry, N>& members) {
    return {
        key, Role::Group, 0, nullptr, false, nullptr, SettingName::BatteryCallout, members.data(),
        N};
}

// Fields are looked up by key. The order of this table is the order in which missing-key notes are
// raised.
constexpr std::array<Entry, 6> kPanelSetting{{
    fixed("LaunchApp", 0),
    fixed("SetNotificationShow", 0),
    fixed("WeeBatteryViewEnabled", 0),
    flag("PanelEnabled", &SettingsChange::batteryCallout, SettingName::BatteryCallout),
    // Multi-line is written as the opposite of the single-row choice.
    flag("WeeMultiLineEnabled", &SettingsChange::singleRow, SettingName::RowMode, true),
    flag("WeeSwitchViewEnabled", &SettingsChange::showTaskBar, SettingName::ShowTaskBar),
}};

// This group has only Fixed members and so no option names. A missing LowBattery group is
// therefore noted as FixedKeyMissing, and a non-dictionary one gets an empty second part.
constexpr std::array<Entry, 2> kLowBattery{{fixed("Enabled", 0), fixed("Level", 20)}};
constexpr std::array<Entry, 2> kThreeG{{
    fixed("Delay", 60),
    flag("Enabled", &SettingsChange::lockScreen3GTo2G, SettingName::LockScreen3GTo2G),
}};
constexpr std::array<Entry, 2> kBackground{{
    fixed("Delay", 600),
    flag("Enabled", &SettingsChange::timedBackgroundCleanup, SettingName::TimedBackgroundCleanup),
}};
// The only group that contains Time entries, and it mixes them with a flag and a fixed value.
constexpr std::array<Entry, 4> kSleep{{
    time("BeginTime", &SettingsChange::sleepBegin, SettingName::SleepBegin),
    flag("Enabled", &SettingsChange::timedSleep, SettingName::TimedSleep),
    time("EndTime", &SettingsChange::sleepEnd, SettingName::SleepEnd),
    fixed("OutState", -2),
}};
// None of these top-level keys appears in kPanelSetting, so holdsAnyKey can tell the two families
// apart.
constexpr std::array<Entry, 5> kIntelligenceSetting{{
    fixed("KBatteryDoctor_inSleepMode", 0),
    group("LowBattery", kLowBattery),
    group("3G", kThreeG),
    group("Background", kBackground),
    group("Sleep", kSleep),
}};

// A non-owning view over an Entry table. begin and end let range-for walk it.
struct Schema {
    const Entry* entries;
    std::size_t size;
    const Entry* begin() const { return entries; }
    const Entry* end() const { return entries + size; }
};
template <std::size_t N>
Schema schemaOf(const std::array<Entry, N>& entries) {
    return {entries.data(), N};
}
Schema membersOf(const Entry& entry) { return {entry.members, entry.memberCount}; }

// Checks top-level keys only. One known key is enough to count the dictionary as belonging to this
// family.
bool holdsAnyKey(const PlistValue& dictionary, Schema schema) {
    for (const Entry& entry : schema) {
        if (dictionary.find(entry.key)) return true;
    }
    return false;
}

// The options a group decides, as "、"-joined names.
std::string optionNames(Schema schema) {
    // Only Flag and Time entries contribute. kSleep gives the names of SleepBegin, TimedSleep and
    // SleepEnd in table order, and a group of only Fixed entries gives an empty string.
    std::string names;
    for (const Entry& entry : schema) {
        if (entry.role != Role::Flag && entry.role != Role::Time) continue;
        if (!names.empty()) names.append(u8"、");
        names.append(settingName(entry.name));
    }
    return names;
}

// Negating in unsigned arithmetic avoids overflow even for the most negative value. For -2, the
// bits are 2^64-2, and 0 minus that is 2, which prints as "-2".
std::string fixedText(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return decimalText(value < 0 ? 0 - bits : bits, value < 0);
}

// Whether `value` is exactly the number `written` reads back as.
bool readsBackExactly(const PlistValue& value, double written) {
    // A Real value is compared as a double.
    if (value.type == PlistType::Real) return written == value.real;
    const double magnitude = std::fabs(written);
    constexpr double kTwoTo64 = 0x1p64;
    // Against an Integer value, the number must be whole and below 2^64. A written 3600.5 can
    // never equal an integer.
    if (std::trunc(magnitude) != magnitude || magnitude >= kTwoTo64) return false;
    const auto whole = static_cast<std::uint64_t>(magnitude);
    // Zero matches whatever its sign, so -0.0 reads back as integer 0. Any other number must also
    // match the sign.
    return whole == value.integer.magnitude &&
           (whole == 0 || (written < 0) == value.integer.negative);
}

// Walks a schema over a dictionary. It sets decided fields in reading_.change and raises notes on
// reading_. Unknown keys from every nesting level are collected and reported together in one note.
class DictionaryReader {
public:
    explicit DictionaryReader(Reading& reading) : reading_(reading) {}

    void read(const PlistValue& dictionary, Schema schema) {
        // The top level has an empty prefix, so its paths are the bare keys.
        readEntries(dictionary, schema, "");
        if (!unknownKeys_.empty()) reading_.note(NoteKind::UnknownKey, {listText(unknownKeys_)});
    }

private:
    Reading& reading_;
    std::vector<std::string> unknownKeys_;

    // Paths join nested keys with "/", as in "Sleep/BeginTime". Schema entries are handled in
    // table order, and unknown keys are listed afterwards in the document's key order.
    void readEntries(const PlistValue& dictionary, Schema schema, const std::string& prefix) {
        for (const Entry& entry : schema) {
            const std::string path = prefix + std::string(entry.key);
            if (const PlistValue* value = dictionary.find(entry.key)) {
                readEntry(entry, *value, path);
            } else {
                noteMissing(entry, path);
            }
        }
        for (const std::string& key : dictionary.keys) {
            bool known = false;
            for (const Entry& entry : schema) known = known || entry.key == key;
            // The path is quoted here, so each listed unknown key is already cut to 40 characters.
            if (!known) unknownKeys_.push_back(quoted(prefix + key));
        }
    }

    void readEntry(const Entry& entry, const PlistValue& value, const std::string& path) {
        switch (entry.role) {
            case Role::Fixed:
                // Only an Integer equal to the fixed value passes. A Boolean or Real with the same
                // number still gets a note. Nothing is stored in change for a Fixed entry.
                if (value.type != PlistType::Integer || !value.integer.is(entry.fixed)) {
                    reading_.note(NoteKind::FixedValueDiffers,
                                  {quoted(path), fixedText(entry.fixed)});
                }
                return;
            case Role::Flag:
                readFlag(entry, value, path);
                return;
            case Role::Time:
                readTime(entry, value, path);
                return;
            case Role::Group:
                // When the group is not a dictionary, its members are neither checked nor noted as
                // missing. The one note names the options left unchanged, or has an empty second
                // part if the group has none.
                if (value.type == PlistType::Dictionary) {
                    readEntries(value, membersOf(entry), path + "/");
                } else {
                    const std::string options = optionNames(membersOf(entry));
                    reading_.note(
                        NoteKind::GroupNotDictionary,
                        {quoted(path), options.empty() ? "" : u8"；" + options + u8"保持不变"});
                }
                return;
        }
    }

    // A missing group produces a single note rather than one for each member. Fixed entries and
    // option-less groups use FixedKeyMissing, and everything else uses OptionMissing with the
    // option names.
    void noteMissing(const Entry& entry, const std::string& path) {
        const std::string options = entry.role == Role::Group ? optionNames(membersOf(entry))
                                    : entry.role == Role::Fixed
                                        ? std::string()
                                        : std::string(settingName(entry.name));
        if (options.empty()) {
            reading_.note(NoteKind::FixedKeyMissing, {quoted(path)});
        } else {
            reading_.note(NoteKind::OptionMissing, {quoted(path), options});
        }
    }

    // Accepts a Boolean, or an Integer that is exactly 0 or 1. Anything else leaves the field
    // unset and raises a note, including 2, the Real 1.0 and a string.
    void readFlag(const Entry& entry, const PlistValue& value, const std::string& path) {
        std::optional<bool> on;
        if (value.type == PlistType::Boolean) on = value.boolean;
        if (value.type == PlistType::Integer && (value.integer.is(0) || value.integer.is(1))) {
            on = value.integer.is(1);
        }
        if (!on) {
            reading_.note(NoteKind::OptionValueInvalid,
                          {quoted(path), std::string(settingName(entry.name))});
            return;
        }
        // Writes through the member pointer, applying inversion for keys such as
        // WeeMultiLineEnabled.
        reading_.change.*entry.flag = entry.inverted ? !*on : *on;
    }

    // Seconds, real or integer, to the texts of hours and minutes that give
    // back the generator's text for them (SleepTimeTexts.h).
    void readTime(const Entry& entry, const PlistValue& value, const std::string& path) {
        const std::string where = quoted(path);
        const std::string name(settingName(entry.name));
        // The document's own number text is shown only when it is non-empty and at most this many
        // bytes. Otherwise the note shows the value at 17 significant digits.
        constexpr std::size_t kLongestShown = 40;
        double seconds = 0.0;
        std::string shown;
        switch (value.type) {
            case PlistType::Real:
                seconds = value.real;
                shown = !value.text.empty() && value.text.size() <= kLongestShown
                            ? value.text
                            : numberToText(value.real, 17);
                break;
            case PlistType::Integer:
                // An Integer is converted to double. decimalText still shows the exact integer as
                // the document has it.
                seconds = value.integer.toDouble();
                shown = decimalText(value.integer.magnitude, value.integer.negative);
                break;
            // This type is noted as not finite and shown by its quoted text, because there is no
            // double to render.
            case PlistType::UnreadableReal:
                reading_.note(NoteKind::SleepTimeNotFinite, {where, quoted(value.text), name});
                return;
            default:
                reading_.note(NoteKind::SleepTimeNotNumber, {where, name});
                return;
        }
        if (!std::isfinite(seconds)) {
            reading_.note(NoteKind::SleepTimeNotFinite, {where, shown, name});
            return;
        }
        // When sleepTextsFor gives nothing, the seconds cannot be expressed as hours and minutes.
        // The field then stays unset.
        std::optional<SleepTimeTexts> texts = sleepTextsFor(seconds);
        if (!texts) {
            reading_.note(NoteKind::SleepTimeUnreachable, {where, shown, name});
            return;
        }
        // The value is stored before the rounding check, so a rounded time is still taken and only
        // noted.
        reading_.change.*entry.time = std::move(*texts);
        // Renders the seconds and parses them back. If the result differs from the document's
        // exact value, the note shows both the original and the written text.
        const std::string written = numberToText(seconds);
        if (!readsBackExactly(value, textToNumber(written))) {
            reading_.note(NoteKind::SleepTimeRounded, {where, shown, written});
        }
    }
};

}  // namespace

// A dictionary with keys from both families is refused, and so is one with keys from neither. Both
// refusals happen before any note is raised, and only the chosen family's schema is walked.
DictionaryReading readSettingsDictionary(const PlistValue& root, Reading& reading) {
    const bool panel = holdsAnyKey(root, schemaOf(kPanelSetting));
    const bool intelligence = holdsAnyKey(root, schemaOf(kIntelligenceSetting));
    if (panel && intelligence) return {std::nullopt, ReadProblem::BothFamilies};
    if (!panel && !intelligence) return {std::nullopt, ReadProblem::NoKnownKey};
    DictionaryReader reader(reading);
    if (panel) {
        reader.read(root, schemaOf(kPanelSetting));
        return {SettingsFileKind::PanelSetting};
    }
    reader.read(root, schemaOf(kIntelligenceSetting));
    return {SettingsFileKind::IntelligenceSetting};
}

}  // namespace torvane::settings
