#!/usr/bin/env bash
# Cross-builds the Windows program and its tests with mingw-w64 for one
# architecture and runs them under Wine on a virtual display: the core's
# tests, the Win32 file writing and message box, the window driven
# in-process, Torvane.exe end to end, and the shipped file's version
# information, manifest, header and imports.
#
#   scripts/test-windows.sh x64|x86
#
# Where the kernel runs no 32-bit code at all, the x86 programs are still
# built and their imports checked, but nothing can start under Wine: the
# script then writes the reason to the file named by TORVANE_SKIP_NOTE (the
# test command's) and exits with 77, which the test command counts as
# skipped. Any other failure of 32-bit Wine is a failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-lib.sh"

[ $# -eq 1 ] && windows_arch_triplet "$1" >/dev/null || {
    echo "usage: scripts/test-windows.sh x64|x86" >&2
    exit 2
}
arch=$1
ensure_windows_tools "$arch"

dir=$(windows_arch_build_dir "$arch")
echo "== $arch: $dir"
build_windows_arch "$arch"
if [ "$arch" = x86 ]; then
    status=0
    reason=$(probe_32bit_wine) || status=$?
    if [ $status -eq 2 ]; then
        echo "$reason: the x86 programs are built, and only the tests that need no Wine run."
        ctest --test-dir "$dir" --output-on-failure --no-tests=error -L host
        [ -n "${TORVANE_SKIP_NOTE:-}" ] && echo "$reason" >"$TORVANE_SKIP_NOTE"
        exit 77
    elif [ $status -ne 0 ]; then
        echo "$reason" >&2
        exit 1
    fi
fi

# A display and a Wine prefix of this architecture's own, brought up first
# and stopped after its suite: a prefix booted before 32-bit Wine was
# installed cannot start x86 programs.
export TORVANE_WINE_STATE=$dir/wine-state
trap '"$ROOT/scripts/wine-emulator.sh" --shutdown' EXIT
start=$(date +%s)
# Booting a fresh prefix takes longer than CTest allows for listing a test
# program's cases, so it happens first.
"$ROOT/scripts/wine-emulator.sh" --prepare
ctest --test-dir "$dir" --output-on-failure --no-tests=error
echo "Windows tests ($arch) took $(($(date +%s) - start)) s"
