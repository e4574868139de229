/*
 * Moves settings between the window's controls and GeneratorSettings. readSettings copies the list
 * rows, the option boxes through kOptionSources' member pointers, and the sleep texts converted to
 * GBK. showSettings writes back only what differs from an earlier read, then calls followSleepBox
 * to set the sleep fields' enabled state. Both walk the same tables, so an entry added to
 * kOptionSources is read and shown alike.
 */
#include "WindowSettings.h"

#include <algorithm>
#include <array>

#include "TextEncoding.h"
#include "ListViewSwitchList.h"
#include "SleepFieldBoxes.h"
#include "Win32Controls.h"

namespace torvane::ui {
namespace {

// Where each yes-or-no setting comes from, in the order they are read.
struct OptionSource {
    ControlId box;
    // A pointer to member, so one loop can read or write every flag.
    bool GeneratorSettings::*field;
};
constexpr std::array<OptionSource, 6> kOptionSources{{
    {ControlId::BatteryCalloutBox, &GeneratorSettings::batteryCallout},
    // Only the single-row button decides; the multi-row one is never read.
    {ControlId::SingleRowRadio, &GeneratorSettings::singleRow},
    {ControlId::ShowTaskBarBox, &GeneratorSettings::showTaskBar},
    {ControlId::LockScreen3GTo2GBox, &GeneratorSettings::lockScreen3GTo2G},
    {ControlId::TimedBackgroundCleanupBox, &GeneratorSettings::timedBackgroundCleanup},
    {ControlId::TimedSleepBox, &GeneratorSettings::timedSleep},
}};

}  // namespace

GeneratorSettings readSettings(const ControlLookup& control) {
    GeneratorSettings settings;
    const ListViewSwitchList list(control(ControlId::SwitchList));
    const std::size_t count = list.itemCount();  // read once
    settings.switchOrder.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        settings.switchOrder.push_back(list.itemText(i));
    }
    for (const OptionSource& source : kOptionSources) {
        settings.*source.field = platform::isChecked(control(source.box));
    }
    for (const SleepFieldBox& field : kSleepFieldBoxes) {
        sleepFieldText(settings, field.role) = platform::wideToGbk(platform::windowText(control(field.edit)));
    }
    return settings;
}

void showSettings(const GeneratorSettings& shown, const GeneratorSettings& wanted, const ControlLookup& control,
                  const ControlLookup& upDownOf) {
    ListViewSwitchList list(control(ControlId::SwitchList));
    if (wanted.switchOrder != shown.switchOrder) {
        // Bounded by the list's row count, since no rows are added or removed here. A row past the
        // end of `shown` is always written.
        const std::size_t count = std::min(list.itemCount(), wanted.switchOrder.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (i >= shown.switchOrder.size() || shown.switchOrder[i] != wanted.switchOrder[i]) {
                list.setItemText(i, wanted.switchOrder[i]);
            }
        }
        list.showFirstRow();
    }
    // Cleared whether or not any row changed.
    list.clearSelection();
    for (const OptionSource& source : kOptionSources) {
        if (wanted.*source.field != shown.*source.field) {
            platform::setChecked(control(source.box), wanted.*source.field);
        }
    }
    // Set alone, a radio button leaves the other of its pair as it was.
    if (wanted.singleRow != shown.singleRow) {
        platform::setChecked(control(ControlId::MultiRowRadio), !wanted.singleRow);
    }
    for (const SleepFieldBox& field : kSleepFieldBoxes) {
        const Text& text = sleepFieldText(wanted, field.role);
        if (text != sleepFieldText(shown, field.role)) {
            // The texts are compared in their GBK form, as readSettings stored them, and converted
            // back to wide text only for a box that changed.
            SetWindowTextW(control(field.edit), platform::gbkToWide(text).c_str());
        }
    }
    // Runs last, so it sees the sleep check box as set above.
    followSleepBox(control, upDownOf);
}

}  // namespace torvane::ui
