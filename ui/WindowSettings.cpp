#include "WindowSettings.h"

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

}  // namespace torvane::ui
