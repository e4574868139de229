// Reading the three documents back (readSettingsFile, as the window and the
// page do after an open) against building them (buildDocuments), for the
// same settings: XML as the program writes it, and binary copies.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BinaryPlist.h"
#include "Documents.h"
#include "PlistReader.h"
#include "SettingsFile.h"
#include "UntouchedSettings.h"

namespace {

// Turns on timed sleep and sets a fractional minute, so BeginTime carries a fraction: 22·3600 +
// 30.5·60 = 81030.
torvane::GeneratorSettings benchSettings() {
    torvane::GeneratorSettings settings = torvane::testing::untouchedSettings();
    settings.timedSleep = true;
    settings.sleepBeginHours = "22";
    settings.sleepBeginMinutes = "30.5";
    return settings;
}

std::vector<std::string> documentTexts(bool binary) {
    std::vector<std::string> texts;
    for (const torvane::Document& document : torvane::buildDocuments(benchSettings())) {
        if (!binary) {
            texts.push_back(document.text);
            continue;
        }
        torvane::testing::BinaryPlistBuilder builder;
        // Parses each built XML document and re-encodes its tree as a binary plist, so both
        // variants carry the same content.
        texts.push_back(builder.build(builder.addTree(*torvane::readPlist(document.text).root)));
    }
    return texts;
}

void readDocuments(benchmark::State& state, bool binary) {
    const std::vector<std::string> texts = documentTexts(binary);
    for (auto _ : state) {
        // Fresh settings on every iteration, so each round applies the three changes, in write
        // order, to the defaults.
        torvane::GeneratorSettings settings;
        for (const std::string& text : texts) {
            const torvane::SettingsFileResult result = torvane::readSettingsFile(text);
            // A refusal marks the run as errored, but the change is still applied.
            if (result.refusal) state.SkipWithError("refused");
            torvane::applySettingsChange(result.change, settings);
        }
        benchmark::DoNotOptimize(settings);
    }
}

void buildDocuments(benchmark::State& state) {
    const torvane::GeneratorSettings settings = benchSettings();
    for (auto _ : state) {
        torvane::DocumentSet documents = torvane::buildDocuments(settings);
        benchmark::DoNotOptimize(documents);
    }
}

// The third argument becomes the binary flag of readDocuments.
BENCHMARK_CAPTURE(readDocuments, xml, false)->Name("readDocuments/xml");
BENCHMARK_CAPTURE(readDocuments, binary, true)->Name("readDocuments/binary");
BENCHMARK(buildDocuments)->Name("buildDocuments");

}  // namespace
