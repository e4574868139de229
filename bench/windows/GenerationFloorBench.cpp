// One whole generation run under the Win32 platform (the documents of the
// untouched window built and written through the writer, the message box
// faked) against writing the same three byte strings with bare
// CreateFileW/WriteFile/CloseHandle: the physical floor. Figures, not a test.
//
//   GenerationFloorBench.exe [RUNS-PER-SAMPLE] [SAMPLES]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Documents.h"
#include "OutputWriter.h"
#include "TempFolder.h"
#include "Timing.h"
#include "UntouchedSettings.h"
#include "Win32OutputPlatform.h"

namespace {

using namespace torvane;

// The program's own file writing; only the message box is left out.
class SilentWin32Platform final : public OutputPlatform {
public:
    explicit SilentWin32Platform(std::wstring folder) : files_(std::move(folder)) {}
    bool replaceFile(std::string_view fileName, std::string_view bytes) override {
        return files_.replaceFile(fileName, bytes);
    }
    void showMessage(std::string_view, std::string_view) override {}

private:
    platform::Win32OutputPlatform files_;
};

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    const int samples = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;

    const testing::TempFolder folder;
    SilentWin32Platform platform(folder.path());
    const GeneratorSettings settings = testing::untouchedSettings();
    const auto generationRun = [&] { return writeDocuments(buildDocuments(settings), platform); };

    const DocumentSet documents = buildDocuments(settings);
    std::wstring paths[3];
    for (int i = 0; i < 3; ++i) {
        const std::string_view name = documents[i].fileName;
        paths[i] = folder.file(std::wstring(name.begin(), name.end()));
    }
    const auto bareWrites = [&] {
        bool ok = true;
        for (int i = 0; i < 3; ++i) {
            HANDLE const file = CreateFileW(paths[i].c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                            FILE_ATTRIBUTE_NORMAL, nullptr);
            DWORD written = 0;
            ok = ok && file != INVALID_HANDLE_VALUE &&
                 WriteFile(file, documents[i].text.data(), static_cast<DWORD>(documents[i].text.size()), &written,
                           nullptr);
            if (file != INVALID_HANDLE_VALUE) ok = CloseHandle(file) && ok;
        }
        return ok;
    };

    std::vector<double> ours, floor;
    bool ok = generationRun() && bareWrites();  // warm both once
    for (int sample = 0; sample < samples && ok; ++sample) {
        testing::Stopwatch stopwatch;
        for (int i = 0; i < runs; ++i) ok = generationRun() && ok;
        ours.push_back(1000.0 * stopwatch.milliseconds() / runs);
        stopwatch = testing::Stopwatch();
        for (int i = 0; i < runs; ++i) ok = bareWrites() && ok;
        floor.push_back(1000.0 * stopwatch.milliseconds() / runs);
    }
    if (!ok) {
        std::fprintf(stderr, "a write failed\n");
        return 1;
    }
    const double oursUs = testing::median(ours);
    const double floorUs = testing::median(floor);
    std::printf("%-34s %-15s %10.1f %-3s %-18s %10.1f %-3s ratio %5.2f\n", "generation run (median per run)",
                "generationRun", oursUs, "us", "bare WriteFile", floorUs, "us", oursUs / floorUs);
    return 0;
}
