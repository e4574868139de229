#pragma once

#include <string>

#include "DocumentSet.h"
#include "GeneratorSettings.h"

namespace torvane {

// The three documents the target app reads, each built from the settings of
// one generation run. Pure: no input or output.

// PanelOrder.plist: an array with the identifier of every recognised label
// of the switch order, in list order.
std::string buildPanelOrder(const GeneratorSettings& settings);

// PanelSetting.plist: six integer entries, three of them following the panel
// display options.
std::string buildPanelSetting(const GeneratorSettings& settings);

// IntelligenceSetting.plist: the automatic actions and the daily sleep
// window, whose begin and end are written as seconds of the day.
std::string buildIntelligenceSetting(const GeneratorSettings& settings);

// hours × 3600 + minutes × 60, each step rounded to double.
double secondsOfDay(double hours, double minutes);

// What IntelligenceSetting.plist writes for one end of the sleep window: the
// seconds of the day of its two fields' texts as a number text.
std::string sleepTimeText(const Text& hours, const Text& minutes);

// All three, in the order they are written.
DocumentSet buildDocuments(const GeneratorSettings& settings);

}  // namespace torvane
