#!/usr/bin/env bash
# Side-by-side figures under Wine, printed as pairs with their ratio: start-up
# of Torvane.exe until its window is visible, at 96 and at 144 DPI, against
# FloorWindow.exe (the same windows and nothing else) and a minimal Win32
# window program built the same way, the peak working set of each, and one
# generation run with the Win32 file writing against bare WriteFile calls.
# Figures, not a pass/fail test.
#
#   scripts/bench-windows.sh [START-UP REPETITIONS] [RUNS PER SAMPLE]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-lib.sh"

repetitions=${1:-20}
runs=${2:-500}

ensure_windows_tools x64
build_windows_arch x64 --target Torvane FloorWindow MinimalWindow StartupBench GenerationFloorBench >/dev/null
build=$(windows_arch_build_dir x64)

# A display and prefix of its own, so a test run elsewhere is not disturbed.
export TORVANE_WINE_STATE=$build/wine-bench-state
trap '"$ROOT/scripts/wine-emulator.sh" --shutdown' EXIT
"$ROOT/scripts/wine-emulator.sh" --prepare

bench=$build/bench/windows

echo "Under $(/usr/lib/wine/wine64 --version), $(nproc) CPUs"
for dpi in 96 144; do
    echo "At $dpi DPI:"
    "$ROOT/scripts/wine-emulator.sh" --dpi "$dpi" "$bench/StartupBench.exe" \
        "$(windows_path "$build/ui/Torvane.exe")" "$(windows_path "$bench/FloorWindow.exe")" \
        "$(windows_path "$bench/MinimalWindow.exe")" "$repetitions"
done
"$ROOT/scripts/wine-emulator.sh" "$bench/GenerationFloorBench.exe" "$runs"
