#pragma once

#include <windows.h>

#include "ControlTable.h"
#include "GeneratorSettings.h"

namespace torvane::ui {

// Reads the window into the settings of one generation run: every row of
// the switch list, the six option boxes and the four sleep texts (as GBK,
// whether their boxes are enabled or not).
GeneratorSettings readSettings(const ControlLookup& control);

}  // namespace torvane::ui
