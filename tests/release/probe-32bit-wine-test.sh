#!/usr/bin/env bash
# The test command skips the x86 suites only where the kernel refuses to run
# 32-bit code at all; every other failure of 32-bit Wine must fail them.
# probe_32bit_wine (scripts/windows-lib.sh) is run against stand-ins for the
# 32-bit loader:
#   a file the kernel cannot execute (bash: "Exec format error", status 126)  -> 2, skip
#   a loader that starts and fails                                             -> 1, failure
#   no loader at all                                                           -> 1, failure
#   a loader that works                                                        -> 0, run
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib.sh"
source "$root/scripts/windows-lib.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
expect() {
    local what=$1 wanted=$2 status=0 said
    said=$(probe_32bit_wine) || status=$?
    if [ $status -ne "$wanted" ]; then
        echo "FAIL: $what: probe_32bit_wine returned $status, not $wanted ($said)"
        failures=$((failures + 1))
    else
        echo "ok: $what: $status ($said)"
    fi
}

mkdir -p "$work/refused" "$work/broken" "$work/missing" "$work/working"
# Not a program this kernel knows: a zero byte in its first line makes bash
# report the kernel's ENOEXEC instead of reading it as a script.
printf '\177ELF\001\000\000\000junk' >"$work/refused/wine"
printf '#!/bin/sh\necho "wine: could not load kernel32.dll, status c0000135" >&2\nexit 1\n' >"$work/broken/wine"
printf '#!/bin/sh\necho wine-8.0\n' >"$work/working/wine"
chmod +x "$work/refused/wine" "$work/broken/wine" "$work/working/wine"

WINE_BIN=$work/refused expect "kernel refuses" 2
WINE_BIN=$work/broken expect "32-bit Wine broken" 1
WINE_BIN=$work/missing expect "no 32-bit loader" 1
WINE_BIN=$work/working expect "32-bit Wine works" 0
[ $failures -eq 0 ]
