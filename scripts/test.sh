#!/usr/bin/env bash
# Runs every test of the project: the core natively (with the exact number
# text oracle), the core again under AddressSanitizer and
# UndefinedBehaviorSanitizer, its fuzz targets for FUZZ_SECONDS (15) each,
# the web page in Chromium, Firefox and WebKit (with Debian 12's own Node
# too), the Windows program cross-built with mingw-w64 for x64 and for x86
# under Wine, a second build of the program and the page elsewhere compared
# byte for byte, and the release's downloads. Installs what is missing
# first.
#
# Each phase stops at its first failing step (configure, build or tests) and
# counts as failed. A phase that cannot run on this machine at all says why
# and counts as skipped (only the kernel's refusal to run 32-bit code does
# that). The command names the failed and skipped phases at the end and exits
# non-zero when any failed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

ensure_packages build-essential cmake ninja-build libgtest-dev libgmock-dev python3 locales \
    libmpfr-dev libgmp-dev libplist-utils

passed=0
failed=0
skipped=0
failed_titles=()
skipped_notes=()
# A phase that skips writes why into this file and exits with 77.
export TORVANE_SKIP_NOTE
TORVANE_SKIP_NOTE=$(mktemp)
trap 'rm -f "$TORVANE_SKIP_NOTE"' EXIT

run_suite() {
    local title=$1
    shift
    echo "== $title"
    : >"$TORVANE_SKIP_NOTE"
    # The phase runs in a subshell that is not the condition of an if, && or
    # ||: there errexit stays in force inside its functions, so a failed
    # configure or build ends the phase instead of letting CTest run a stale
    # tree.
    local status start=$SECONDS
    set +e
    (
        set -e
        "$@"
    )
    status=$?
    set -e
    if [ $status -eq 0 ]; then
        passed=$((passed + 1))
        echo "== $title: passed in $((SECONDS - start)) s"
    elif [ $status -eq 77 ] && [ -s "$TORVANE_SKIP_NOTE" ]; then
        skipped=$((skipped + 1))
        skipped_notes+=("$title: $(head -n 1 "$TORVANE_SKIP_NOTE")")
        echo "== $title: SKIPPED after $((SECONDS - start)) s"
    else
        failed=$((failed + 1))
        failed_titles+=("$title")
        echo "== $title: FAILED (exit status $status) after $((SECONDS - start)) s"
    fi
}

# A phase that is a script of its own: a missing one fails, never vanishes.
script_phase() {
    local script=$ROOT/scripts/$1
    shift
    if [ ! -x "$script" ]; then
        echo "$script is missing or not executable" >&2
        return 1
    fi
    "$script" "$@"
}

native() {
    build_tree "$ROOT/build/native" -DCMAKE_BUILD_TYPE=Release
    ctest --test-dir "$ROOT/build/native" --output-on-failure --no-tests=error
}
sanitized() {
    build_tree "$ROOT/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DTORVANE_SANITIZE=ON
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$ROOT/build/sanitize" --output-on-failure --no-tests=error
}

run_suite "core, native" native
run_suite "core, AddressSanitizer + UndefinedBehaviorSanitizer" sanitized
run_suite "core, libFuzzer targets" script_phase fuzz.sh "${FUZZ_SECONDS:-15}"
run_suite "web page in Chromium, Firefox and WebKit" script_phase test-web.sh
run_suite "Windows program under Wine, x64" script_phase test-windows.sh x64
run_suite "Windows program under Wine, x86" script_phase test-windows.sh x86
run_suite "reproducible builds of the program and the page" script_phase check-reproducible.sh
run_suite "release downloads" script_phase check-release.sh

echo
if [ $failed -gt 0 ]; then
    echo "failed phases:"
    printf '  %s\n' "${failed_titles[@]}"
fi
if [ $skipped -gt 0 ]; then
    echo "skipped phases:"
    printf '  %s\n' "${skipped_notes[@]}"
fi
echo "suites: $passed passed, $failed failed, $skipped skipped, in $((SECONDS / 60)) min $((SECONDS % 60)) s"
[ $failed -eq 0 ]
