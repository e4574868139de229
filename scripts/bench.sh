#!/usr/bin/env bash
# Side-by-side benchmarks with Google Benchmark, printed as pairs with their
# ratio: numberToText against snprintf("%.13g") (sleep times, any doubles and
# ties of the first rounding), textToNumber against strtod (on the same
# inputs), one generation run against bare open/write/close of the same three
# byte strings, and reading the three documents back (XML and binary) against
# building them. Figures, not a pass/fail test.
#
#   scripts/bench.sh [extra Google Benchmark options]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

ensure_packages build-essential cmake ninja-build libbenchmark-dev python3

build="$ROOT/build/bench"
build_tree --source "$ROOT/bench" "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null

json="$build/results.json"
"$build/TorvaneBench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$json" --benchmark_out_format=json "$@" >"$build/bench.log" 2>&1 ||
    { cat "$build/bench.log" >&2; exit 1; }

python3 - "$json" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))
median = {b["run_name"]: b for b in results["benchmarks"] if b.get("aggregate_name") == "median"}
pairs = [
    ("numberToText/sleep", "snprintf%.13g/sleep"),
    ("numberToText/any", "snprintf%.13g/any"),
    ("numberToText/ties", "snprintf%.13g/ties"),
    ("textToNumber/sleep", "strtod/sleep"),
    ("textToNumber/any", "strtod/any"),
    ("generationRun", "bareWrites"),
    ("readDocuments/xml", "buildDocuments"),
    ("readDocuments/binary", "buildDocuments"),
]
def ns(b):
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
    return b["real_time"] * scale, b["cpu_time"] * scale
ctx = results["context"]
print(f"{ctx['num_cpus']} CPUs at {ctx['mhz_per_cpu']} MHz; medians of 5 repetitions")
print(f"{'ours':22} {'reference':22} {'ours ns':>11} {'ref ns':>11} {'ratio':>6}   (cpu ratio)")
for ours, reference in pairs:
    if ours not in median or reference not in median:
        continue
    (ow, oc), (rw, rc) = ns(median[ours]), ns(median[reference])
    print(f"{ours:22} {reference:22} {ow:11.1f} {rw:11.1f} {ow / rw:6.2f}   ({oc / rc:.2f})")
PY

# The Windows program's figures under Wine: start-up, working set, generation.
echo
"$ROOT/scripts/bench-windows.sh"

# The web page's figures in Chromium: start-up, a generation click, size.
echo
"$ROOT/scripts/bench-web.sh"
