/*
 * Works out the sleep-window warnings from the same conversions the document writer uses. Each
 * field's text is read as a number and checked against its range. Each end's written text is then
 * checked with the project's property-list real reader.
 */
#include "SleepWindowWarnings.h"

#include <string>

#include "Documents.h"
#include "NumberText.h"
#include "PlistNumbers.h"
#include "SleepFields.h"

namespace torvane {

SleepWindowWarnings sleepWindowWarnings(const GeneratorSettings& settings) {
    SleepWindowWarnings warnings;
    for (std::size_t i = 0; i < kSleepFields.size(); ++i) {
        const SleepField& field = kSleepFields[i];
        const double number = textToNumber(settings.*field.setting);
        // A NaN number fails both comparisons, so it raises no range warning.
        warnings.outsideRange[i] = number < field.minimum || number > field.maximum;
    }
    const std::string begin = sleepTimeText(settings.sleepBeginHours, settings.sleepBeginMinutes);
    const std::string end = sleepTimeText(settings.sleepEndHours, settings.sleepEndMinutes);
    // The project's own reader of property lists stands for every reader.
    warnings.beginUnreadable = !readRealText(begin).has_value();
    warnings.endUnreadable = !readRealText(end).has_value();
    // The written texts are compared, and only when both read back, so an unreadable pair never
    // also counts as an empty window.
    warnings.beginIsEnd = !warnings.beginUnreadable && !warnings.endUnreadable && begin == end;
    return warnings;
}

}  // namespace torvane
