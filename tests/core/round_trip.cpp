// The round trip of the window's states through files that other tools
// made from the program's own documents: write them, then read each
// variant back, apply it to a default GeneratorSettings and build again.
//   round_trip write DIR             DIR/STATE-FILE for every state
//   round_trip check DIR VARIANT...  reads DIR/STATE-FILE.VARIANT; one line a
//                                    state and variant, "ok" or "FAIL: why"
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "Documents.h"
#include "RoundTripStates.h"
#include "SettingsFile.h"

namespace {

// Joins the parts with no further separators: dir "out", state "a" and file "X.plist" give
// "out/a-X.plist", and check then appends ".VARIANT".
std::string pathOf(const std::string& dir, const char* state, std::string_view fileName) {
    return dir + "/" + state + "-" + std::string(fileName);
}

// Writes every document of every state in binary mode, so no newline is translated. It returns 1
// at the first file that fails, and later files are left unwritten.
int write(const std::string& dir) {
    for (const torvane::testing::RoundTripState& state : torvane::testing::roundTripStates()) {
        for (const torvane::Document& document : torvane::buildDocuments(state.settings)) {
            std::ofstream out(pathOf(dir, state.name, document.fileName), std::ios::binary);
            out << document.text;
            // A stream that failed to open is already in a failed state, so this check catches
            // open failures as well as write failures.
            if (!out.flush()) return 1;
        }
    }
    return 0;
}

// Why the variant does not come back to the state's documents; empty when
// it does.
std::string roundTripFailure(const std::string& dir, const torvane::testing::RoundTripState& state,
                             const std::string& variant) {
    // The state's own documents give both the list of files to read and the texts the rebuild must
    // match.
    const torvane::DocumentSet documents = torvane::buildDocuments(state.settings);
    // Starts from a default GeneratorSettings, so any field the files leave alone keeps its
    // default.
    torvane::GeneratorSettings read;
    for (const torvane::Document& document : documents) {
        const std::string path = pathOf(dir, state.name, document.fileName) + "." + variant;
        std::ifstream in(path, std::ios::binary);
        if (!in) return "cannot read " + path;
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        const torvane::SettingsFileResult result = torvane::readSettingsFile(bytes);
        // Any refusal or any note fails the variant at once, and the remaining files are not read.
        if (result.refusal)
            return std::string(document.fileName) + " refused: " + result.refusalText;
        if (!result.notes.empty()) {
            return std::string(document.fileName) + " has a note: " + result.notes.front().text;
        }
        // Changes accumulate in document order, so a later file may overwrite a field that an
        // earlier one set.
        torvane::applySettingsChange(result.change, read);
    }
    const torvane::DocumentSet rebuilt = torvane::buildDocuments(read);
    for (std::size_t i = 0; i < documents.size(); ++i) {
        // The rebuilt set is compared index by index, text for text, against the set built
        // directly from the state.
        if (rebuilt[i].text != documents[i].text) {
            return std::string(documents[i].fileName) + " differs when built again";
        }
    }
    const torvane::GeneratorSettings& s = state.settings;
    const bool sameOptions =
        read.batteryCallout == s.batteryCallout && read.singleRow == s.singleRow &&
        read.showTaskBar == s.showTaskBar && read.lockScreen3GTo2G == s.lockScreen3GTo2G &&
        read.timedBackgroundCleanup == s.timedBackgroundCleanup && read.timedSleep == s.timedSleep;
    if (!sameOptions) return "the options differ";
    // Sleep times and switch order must match field by field only for states marked
    // canonicalTexts; for other states, matching documents and options are enough.
    if (state.canonicalTexts && (read.sleepBeginHours != state.settings.sleepBeginHours ||
                                 read.sleepBeginMinutes != state.settings.sleepBeginMinutes ||
                                 read.sleepEndHours != state.settings.sleepEndHours ||
                                 read.sleepEndMinutes != state.settings.sleepEndMinutes ||
                                 read.switchOrder != state.settings.switchOrder)) {
        return "the settings differ";
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    // argv[1] is read only when a DIR follows it. "write" takes exactly one DIR, so extra
    // arguments fall through to the usage message.
    const std::string command = argc > 2 ? argv[1] : "";
    if (command == "write" && argc == 3) return write(argv[2]);
    if (command != "check" || argc < 4) {
        std::cerr << "usage: round_trip write DIR | round_trip check DIR VARIANT...\n";
        return 2;
    }
    // Every variant is checked against every state without stopping. The status becomes 1 if any
    // pair fails, and 2 is kept for bad usage.
    int status = 0;
    for (int i = 3; i < argc; ++i) {
        for (const torvane::testing::RoundTripState& state : torvane::testing::roundTripStates()) {
            const std::string failure = roundTripFailure(argv[2], state, argv[i]);
            std::cout << state.name << " " << argv[i] << ": "
                      << (failure.empty() ? "ok" : "FAIL: " + failure) << "\n";
            if (!failure.empty()) status = 1;
        }
    }
    return status;
}
