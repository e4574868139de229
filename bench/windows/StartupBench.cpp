// Start-up of Torvane.exe until its window is visible against two
// references, FloorWindow.exe (the same windows and nothing else: the honest
// floor) and MinimalWindow.exe (one empty window), and the peak working set
// of each; printed as pairs with their ratio. Figures, not a test.
//
//   StartupBench.exe TORVANE.exe FLOOR.exe MINIMAL.exe [REPETITIONS]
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

void printPair(const char* what, const char* unit, double ours, const char* reference, double theirs) {
    std::printf("%-36s %-12s %8.1f %-3s %-18s %8.1f %-3s ratio %5.2f\n", what, "Torvane.exe", ours, unit, reference,
                theirs, unit, ours / theirs);
}

// The median start-up of each program, started in turn so that both meet
// the same machine.
std::vector<double> medianStartUps(const std::vector<std::wstring>& programs, int repetitions) {
    std::vector<std::vector<double>> times(programs.size());
    for (const std::wstring& program : programs) startUntilVisible(program);  // warm, unmeasured
    for (int i = 0; i < repetitions; ++i) {
        for (std::size_t p = 0; p < programs.size(); ++p) times[p].push_back(startUntilVisible(programs[p]));
    }
    std::vector<double> medians;
    for (const std::vector<double>& each : times) {
        medians.push_back(*std::min_element(each.begin(), each.end()) < 0 ? -1 : torvane::testing::median(each));
    }
    return medians;
}

// The peak working set of a program once its window is up and idle.
double peakOnceShown(const std::wstring& executable, const std::wstring& title) {
    const RunningProgram program(executable, title, 20000);
    double peak = -1;
    if (program.window() != nullptr) {
        WaitForInputIdle(program.process(), 5000);
        peak = peakMegabytes(program.process());
    }
    program.close();
    return peak;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: StartupBench TORVANE.exe FLOOR.exe MINIMAL.exe [REPETITIONS]\n");
        return 2;
    }
    const std::wstring torvane = argv[1];
    const std::wstring floor = argv[2];
    const std::wstring minimal = argv[3];
    const int repetitions = argc > 4 ? std::max(1, _wtoi(argv[4])) : 20;

    const std::vector<double> medians = medianStartUps({torvane, floor, minimal}, repetitions);
    if (*std::min_element(medians.begin(), medians.end()) < 0) {
        std::fprintf(stderr, "a program did not show its window\n");
        return 1;
    }
    char what[64];
    std::snprintf(what, sizeof what, "start-up to visible (median of %d)", repetitions);
    printPair(what, "ms", medians[0], "FloorWindow.exe", medians[1]);
    printPair(what, "ms", medians[0], "MinimalWindow.exe", medians[2]);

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

    printPair("peak working set, window shown", "MB", peakShown, "FloorWindow.exe", peakOnceShown(floor, L"FloorWindow"));
    printPair("peak working set, window shown", "MB", peakShown, "MinimalWindow.exe", peakOnceShown(minimal, L""));
    std::printf("%-36s %-12s %8.1f %-3s%s\n", "peak working set, after generating", "Torvane.exe", peakGenerated, "MB",
                generated ? "" : "  (no outcome box seen)");
    return 0;
}
