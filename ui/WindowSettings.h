#pragma once

#include <windows.h>

#include "ControlTable.h"
#include "GeneratorSettings.h"

namespace torvane::ui {

// Reads the window into the settings of one generation run: every row of
// the switch list, the six option boxes and the four sleep texts (as GBK,
// whether their boxes are enabled or not).
GeneratorSettings readSettings(const ControlLookup& control);

// Shows `wanted` in a window that shows `shown` (as readSettings read it),
// changing only the rows, boxes and texts that differ, without clicking
// anything: the sleep fields are then enabled or disabled as a click on the
// sleep box would leave them, and no row of the list is selected. `wanted`
// holds as many rows as the list.
void showSettings(const GeneratorSettings& shown, const GeneratorSettings& wanted, const ControlLookup& control,
                  const ControlLookup& upDownOf);

}  // namespace torvane::ui
