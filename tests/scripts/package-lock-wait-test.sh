#!/usr/bin/env bash
# ensure_packages (scripts/lib.sh) while another package manager runs: with
# stand-ins for the package manager's lock files, one of them held with an
# fcntl lock as dpkg and apt hold theirs, and a stand-in apt-get that only
# writes down how it was called. The machine's own locks are never touched.
#   held for 3 s, wait up to 60 s -> says what it waits for and who holds it,
#                                    then runs apt-get update and install,
#                                    each with DPkg::Lock::Timeout
#   held throughout, wait 2 s     -> fails naming the lock and its holder,
#                                    and apt-get never runs
#   nothing held                  -> runs apt-get at once, says nothing of locks
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
source "$root/scripts/lib.sh"

work=$(mktemp -d)
holder_pid=
cleanup() {
    [ -z "$holder_pid" ] || kill "$holder_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/bin"
touch "$work/lock-frontend" "$work/lists-lock"
export TORVANE_PACKAGE_LOCKS=$work/lock-frontend:$work/lists-lock
# The stand-in apt-get: every call, one line.
printf '#!/bin/sh\necho "$*" >>"%s/apt-get.calls"\n' "$work" >"$work/bin/apt-get"
chmod +x "$work/bin/apt-get"
PATH=$work/bin:$PATH
# A package no machine has, so ensure_packages goes on to apt-get.
missing=torvane-test-no-such-package

# Holds an fcntl lock on FILE for SECONDS in the background, as dpkg does.
hold_lock() {
    python3 -c '
import fcntl, sys, time
with open(sys.argv[1], "r+") as lock:
    fcntl.lockf(lock, fcntl.LOCK_EX)
    print("held", flush=True)
    time.sleep(float(sys.argv[2]))
' "$1" "$2" >"$work/holder.out" &
    holder_pid=$!
    until grep -q held "$work/holder.out" 2>/dev/null; do sleep 0.05; done
}

failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

# 1. The lists lock held for 3 s: ensure_packages waits, says so, goes on.
rm -f "$work/apt-get.calls"
hold_lock "$work/lists-lock" 3
start=$(date +%s)
output=$(TORVANE_PACKAGE_LOCK_WAIT=60 ensure_packages "$missing" 2>&1)
status=$?
elapsed=$(($(date +%s) - start))
wait "$holder_pid"
holder=$holder_pid
holder_pid=
echo "$output" | sed 's/^/  | /'
[ $status -eq 0 ] || fail "held for 3 s: exit status $status"
[ $elapsed -ge 2 ] || fail "held for 3 s: went on after ${elapsed} s, before the lock was free"
grep -q "^Waiting for the package manager, at most [0-9]* s more: $work/lists-lock, held by process $holder (python3)$" <<<"$output" ||
    fail "held for 3 s: did not say which lock it waits for and who holds it"
calls=$(cat "$work/apt-get.calls" 2>/dev/null)
grep -qx -- "-o DPkg::Lock::Timeout=[0-9]* update -qq" <<<"$calls" ||
    fail "held for 3 s: no apt-get update with DPkg::Lock::Timeout: [$calls]"
grep -qx -- "-o DPkg::Lock::Timeout=[0-9]* install -y -qq --no-install-recommends $missing" <<<"$calls" ||
    fail "held for 3 s: no apt-get install with DPkg::Lock::Timeout: [$calls]"
[ $failures -eq 0 ] && echo "ok: held for 3 s: waited ${elapsed} s, said so, then ran apt-get"

# 2. The frontend lock held throughout a wait of 2 s: a clear failure, no apt-get.
before=$failures
rm -f "$work/apt-get.calls"
hold_lock "$work/lock-frontend" 30
start=$(date +%s)
output=$(TORVANE_PACKAGE_LOCK_WAIT=2 ensure_packages "$missing" 2>&1)
status=$?
elapsed=$(($(date +%s) - start))
echo "$output" | sed 's/^/  | /'
[ $status -ne 0 ] || fail "held throughout: ensure_packages succeeded"
[ $elapsed -ge 2 ] && [ $elapsed -le 10 ] || fail "held throughout: gave up after ${elapsed} s, not 2"
grep -q "^Gave up waiting for the package manager: $work/lock-frontend, held by process $holder_pid (python3)\.$" <<<"$output" ||
    fail "held throughout: the failure does not name the lock and its holder"
grep -q "TORVANE_PACKAGE_LOCK_WAIT" <<<"$output" || fail "held throughout: the failure does not say how to wait longer"
[ ! -e "$work/apt-get.calls" ] || fail "held throughout: apt-get ran: $(cat "$work/apt-get.calls")"
kill "$holder_pid"
wait "$holder_pid" 2>/dev/null
holder_pid=
[ $failures -eq $before ] && echo "ok: held throughout: gave up after ${elapsed} s, naming the lock and its holder"

# 3. Nothing held: apt-get at once, no word of waiting.
before=$failures
rm -f "$work/apt-get.calls"
output=$(TORVANE_PACKAGE_LOCK_WAIT=60 ensure_packages "$missing" 2>&1)
status=$?
[ $status -eq 0 ] || fail "nothing held: exit status $status"
grep -q Waiting <<<"$output" && fail "nothing held: it waited: $output"
[ "$(wc -l <"$work/apt-get.calls" 2>/dev/null)" = 2 ] || fail "nothing held: apt-get ran $(wc -l <"$work/apt-get.calls" 2>/dev/null) times, not twice"
[ $failures -eq $before ] && echo "ok: nothing held: apt-get ran at once"

[ $failures -eq 0 ]
