/*
 * Builds the panel-order property list from the shared prologue, then an array with one string
 * entry for each known switch label, kept in the order the settings give, then the closing tags.
 */
#include "Documents.h"

#include <string_view>

#include "PlistPrologue.h"
#include "SwitchCatalogue.h"

namespace torvane {

namespace {
constexpr std::string_view kArrayOpen = "<array>";
constexpr std::string_view kEntryOpen = "\t<string>";
constexpr std::string_view kEntryClose = "</string>";
constexpr std::string_view kFooter = "\n</array>\n</plist>\n";
}  // namespace

std::string buildPanelOrder(const GeneratorSettings& settings) {
    std::string text;
    // The 32 bytes per label only size the first allocation; longer identifiers just make the
    // string grow.
    text.reserve(kPlistPrologue.size() + kArrayOpen.size() + kFooter.size() +
                 settings.switchOrder.size() * 32);
    text.append(kPlistPrologue).append(kArrayOpen);
    // Entries share the line of <array>; an unknown label leaves no trace.
    for (const Text& label : settings.switchOrder) {
        if (const auto identifier = SwitchCatalogue::identifierFor(label)) {
            text.append(kEntryOpen).append(*identifier).append(kEntryClose);
        }
    }
    text.append(kFooter);
    return text;
}

}  // namespace torvane
