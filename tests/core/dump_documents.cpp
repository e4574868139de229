// Writes the documents of a few representative window states into a folder,
// for an independent property-list parser to read: dump_documents DIR
#include <fstream>
#include <iostream>
#include <string>

#include "Documents.h"
#include "UntouchedSettings.h"

namespace {

using torvane::GeneratorSettings;

// The name becomes the prefix of each file written for this state.
struct NamedState {
    const char* name;
    GeneratorSettings settings;
};

NamedState initialState() { return {"initial", torvane::testing::untouchedSettings()}; }

// Swapping the first and last switches makes the order differ from the untouched one.
NamedState everythingOn() {
    NamedState state = initialState();
    state.name = "everything-on";
    GeneratorSettings& s = state.settings;
    std::swap(s.switchOrder.front(), s.switchOrder.back());
    // Chained assignment sets all three flags true.
    s.batteryCallout = s.singleRow = s.lockScreen3GTo2G = true;
    s.timedBackgroundCleanup = s.timedSleep = true;
    s.showTaskBar = false;
    s.sleepBeginHours = "22";
    s.sleepBeginMinutes = "30";
    s.sleepEndHours = "7";
    s.sleepEndMinutes = "15";
    return state;
}

// Starts from default settings and adds a repeated switch, an unknown identifier and a GBK label.
// The sleep texts are negative, fractional, past 59 or very small.
NamedState oddTexts() {
    GeneratorSettings s;
    s.switchOrder = {"VPN", "unknown", "VPN", "\xCA\xFD\xBE\xDD"};
    s.sleepBeginHours = "-0.5";
    s.sleepBeginMinutes = "90";
    s.sleepEndHours = "0.333333333333";
    s.sleepEndMinutes = "1e-7";
    return {"odd-texts", s};
}

NamedState emptyList() {
    GeneratorSettings s;
    return {"empty-list", s};
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage, and 1 means a file could not be written.
    if (argc != 2) {
        std::cerr << "usage: dump_documents DIR\n";
        return 2;
    }
    for (const NamedState& state : {initialState(), everythingOn(), oddTexts(), emptyList()}) {
        for (const torvane::Document& document : torvane::buildDocuments(state.settings)) {
            // Files are named DIR/STATE-DOCUMENT, so the four states never overwrite each other.
            const std::string path =
                std::string(argv[1]) + "/" + state.name + "-" + std::string(document.fileName);
            std::ofstream out(path, std::ios::binary);
            out << document.text;
            // Flushing before the stream closes lets a write failure show up here instead of
            // passing unnoticed.
            if (!out.flush()) {
                std::cerr << "cannot write " << path << "\n";
                return 1;
            }
        }
    }
    return 0;
}
