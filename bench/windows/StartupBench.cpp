// Start-up of Torvane.exe until its window is visible against the minimal
// window program, and the peak working set of both; printed as pairs with
// their ratio. Figures, not a test.
//
//   StartupBench.exe TORVANE.exe MINIMAL.exe [REPETITIONS]
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ControlTable.h"
#include "RunningProgram.h"
#include "TempFolder.h"
#include "Timing.h"

namespace {

using torvane::testing::RunningProgram;

// Milliseconds from CreateProcess to a visible top-level window of the new
// process; the program is closed again afterwards. Negative on failure.
double startUntilVisible(const std::wstring& executable) {
    const torvane::testing::Stopwatch stopwatch;
    const RunningProgram program(executable, L"", 20000);
    const double elapsed = stopwatch.milliseconds();
    const bool shown = program.window() != nullptr;
    program.close();
    return shown ? elapsed : -1;
}

double peakMegabytes(HANDLE process) {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof(counters);
    if (!GetProcessMemoryInfo(process, &counters, sizeof(counters))) return -1;
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

void printPair(const char* what, const char* unit, double ours, double reference) {
    std::printf("%-34s %-15s %10.1f %-3s %-18s %10.1f %-3s ratio %5.2f\n", what, "Torvane.exe", ours, unit,
                "MinimalWindow.exe", reference, unit, ours / reference);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: StartupBench TORVANE.exe MINIMAL.exe [REPETITIONS]\n");
        return 2;
    }
    const std::wstring torvane = argv[1];
    const std::wstring minimal = argv[2];
    const int repetitions = argc > 3 ? std::max(1, _wtoi(argv[3])) : 20;

    // One start of each first, unmeasured: both find the prefix warm.
    startUntilVisible(torvane);
    startUntilVisible(minimal);
    std::vector<double> ours, reference;
    for (int i = 0; i < repetitions; ++i) {
        ours.push_back(startUntilVisible(torvane));
        reference.push_back(startUntilVisible(minimal));
    }
    if (*std::min_element(ours.begin(), ours.end()) < 0 || *std::min_element(reference.begin(), reference.end()) < 0) {
        std::fprintf(stderr, "a program did not show its window\n");
        return 1;
    }
    char what[64];
    std::snprintf(what, sizeof what, "start-up to visible (median of %d)", repetitions);
    printPair(what, "ms", torvane::testing::median(ours), torvane::testing::median(reference));
    std::printf("%-34s %-15s %10.1f %-3s %-18s %10.1f %-3s\n", "  fastest, slowest", "Torvane.exe",
                *std::min_element(ours.begin(), ours.end()), "ms", "",
                *std::max_element(ours.begin(), ours.end()), "ms");

    // Peak working set: the program copied to a folder of its own, so the
    // generation writes there.
    torvane::testing::TempFolder folder;
    CopyFileW(torvane.c_str(), folder.file(L"Torvane.exe").c_str(), FALSE);
    const RunningProgram program(folder.file(L"Torvane.exe"));
    if (program.window() == nullptr) {
        std::fprintf(stderr, "Torvane.exe did not show its window\n");
        return 1;
    }
    WaitForInputIdle(program.process(), 5000);
    const double peakShown = peakMegabytes(program.process());
    PostMessageW(program.control(torvane::ui::commandIdOf(torvane::ui::ControlId::GenerateButton)), BM_CLICK, 0, 0);
    const bool generated = program.takeMessage().has_value();
    const double peakGenerated = peakMegabytes(program.process());

    double peakMinimal = -1;
    {
        const RunningProgram minimalProgram(minimal, L"", 20000);
        if (minimalProgram.window() != nullptr) {
            WaitForInputIdle(minimalProgram.process(), 5000);
            peakMinimal = peakMegabytes(minimalProgram.process());
        }
        minimalProgram.close();
    }
    printPair("peak working set, window shown", "MB", peakShown, peakMinimal);
    std::printf("%-34s %-15s %10.1f %-3s%s\n", "peak working set, after generating", "Torvane.exe", peakGenerated, "MB",
                generated ? "" : "  (no outcome box seen)");
    return 0;
}
