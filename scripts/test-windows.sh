#!/usr/bin/env bash
# Cross-builds the Windows program and its tests with mingw-w64 for x64 and
# x86 and runs them under Wine on a virtual display: the core's tests, the
# Win32 file writing and message box, the window driven in-process,
# Torvane.exe end to end, and the shipped file's version information,
# manifest, header and imports.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/release-lib.sh"

ensure_windows_arch_tools "${WINDOWS_ARCHS[@]}"

failed=()
for arch in x64 x86; do
    dir=$(windows_arch_build_dir "$arch")
    echo "== $arch: $dir"
    build_windows_arch "$arch"
    if [ "$arch" = x86 ] && ! runs_32bit_programs; then
        echo "This machine runs no 32-bit x86 code (its kernel has no 32-bit user mode):"
        echo "the x86 programs are built, and only the tests that need no Wine run."
        ctest --test-dir "$dir" --output-on-failure --no-tests=error -L host || failed+=("$arch")
        continue
    fi
    # One display and one Wine prefix per architecture, brought up first
    # and stopped after its suite: a prefix booted before 32-bit Wine was
    # installed cannot start x86 programs.
    export TORVANE_WINE_STATE=$dir/wine-state
    trap '"$ROOT/scripts/wine-emulator.sh" --shutdown' EXIT
    start=$(date +%s)
    # Booting a fresh prefix takes longer than CTest allows for listing a test
    # program's cases, so it happens first.
    "$ROOT/scripts/wine-emulator.sh" --prepare
    ctest --test-dir "$dir" --output-on-failure --no-tests=error || failed+=("$arch")
    "$ROOT/scripts/wine-emulator.sh" --shutdown
    trap - EXIT
    echo "Windows tests ($arch) took $(($(date +%s) - start)) s"
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Windows tests failed for: ${failed[*]}"
    exit 1
fi
