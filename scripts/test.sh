#!/usr/bin/env bash
# Runs every test of the project: the core natively (with the exact number
# text oracle), the core again under AddressSanitizer and
# UndefinedBehaviorSanitizer, its fuzz targets for FUZZ_SECONDS (30) each, and
# the Windows program cross-built with mingw-w64 for x64 and x86 under Wine,
# and a second build of it elsewhere compared byte for byte. Installs what is
# missing first.
#
# Each phase stops at its first failing step (configure, build or tests) and
# counts as failed; the command names the failed phases at the end and exits
# non-zero when there is any.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

ensure_packages build-essential cmake ninja-build libgtest-dev libgmock-dev python3 locales \
    libmpfr-dev libgmp-dev

passed=0
failed=0
failed_titles=()
run_suite() {
    local title=$1
    shift
    echo "== $title"
    # The phase runs in a subshell that is not the condition of an if, && or
    # ||: there errexit stays in force inside its functions, so a failed
    # configure or build ends the phase instead of letting CTest run a stale
    # tree.
    local status
    set +e
    (
        set -e
        "$@"
    )
    status=$?
    set -e
    if [ $status -eq 0 ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        failed_titles+=("$title")
        echo "== $title: FAILED (exit status $status)"
    fi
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
run_suite "core, libFuzzer targets" "$ROOT/scripts/fuzz.sh" "${FUZZ_SECONDS:-30}"
run_suite "web page in Chromium, Firefox and WebKit" "$ROOT/scripts/test-web.sh"
if [ -x "$ROOT/scripts/test-windows.sh" ]; then
    run_suite "Windows program under Wine" "$ROOT/scripts/test-windows.sh"
fi
run_suite "Windows program, reproducible builds" "$ROOT/scripts/check-reproducible.sh"

echo
if [ $failed -gt 0 ]; then
    echo "failed phases:"
    printf '  %s\n' "${failed_titles[@]}"
fi
echo "suites: $passed passed, $failed failed"
[ $failed -eq 0 ]
