#!/usr/bin/env bash
# Checks what a user downloads: runs scripts/release.sh into a folder of its
# own and checks the downloads there (tests/release/check_downloads.py: each
# zip's entries with their UTF-8 name flag, 使用说明.txt with its byte-order
# mark and CR LF, the licences, the web page beside them, SHA256SUMS matching
# every file), then runs it again into another folder, a second later and
# in another time zone, and compares the bytes. Needs
# only the cross compilers: on a machine whose kernel runs no 32-bit code the
# x86 program is built and checked all the same. Exits 1 naming what differs.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/web-lib.sh"

work=$(mktemp -d /tmp/torvane-release.XXXXXX)
trap 'rm -rf "$work"' EXIT

"$ROOT/scripts/release.sh" "$work/first" >"$work/first.log" 2>&1 || {
    cat "$work/first.log" >&2
    exit 1
}
exes=()
for arch in "${WINDOWS_ARCHS[@]}"; do
    exes+=(--exe "$arch=$(windows_arch_build_dir "$arch")/ui/Torvane.exe")
done
python3 "$ROOT/tests/release/check_downloads.py" "$work/first" --version "$(project_version)" \
    --stamp "$(git -C "$ROOT" log -1 --format=%ct)" --root "$ROOT" "${exes[@]}" --page "$WEB_PAGE"

sleep 1
TZ=Asia/Shanghai "$ROOT/scripts/release.sh" "$work/second" >"$work/second.log" 2>&1 || {
    cat "$work/second.log" >&2
    exit 1
}
failed=0
for file in "$work/first"/*; do
    name=$(basename "$file")
    if cmp -s "$file" "$work/second/$name"; then
        echo "second run: $name, the same $(stat -c %s "$file") bytes"
    else
        echo "second run: $name DIFFERS"
        failed=1
    fi
done
exit $failed
