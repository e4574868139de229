#!/usr/bin/env bash
# Checks that Torvane.exe and the web page are the same bytes wherever the
# checkout is built: copies the checkout into two folders whose paths differ
# in length and depth (copy_checkout: as it is now, uncommitted edits
# included), builds Torvane.exe for x86 and x64 and Torvane.html in each,
# and compares them with cmp. Exits 1 naming the differing offsets when a
# file's two builds differ.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/web-lib.sh"

ensure_windows_build_tools "${WINDOWS_ARCHS[@]}"
ensure_web_build_tools
ensure_packages git

work=$(mktemp -d /tmp/torvane-reproduce.XXXXXX)
trap 'rm -rf "$work"' EXIT
first=$work/a
second=$work/another/folder/torvane-checkout
copy_checkout "$first" "$second"

# compare NAME HERE THERE: says whether the two builds are the same bytes.
failed=0
compare() {
    local name=$1 here=$2 there=$3
    if cmp -s "$here" "$there"; then
        echo "$name: identical, $(stat -c %s "$here") bytes, sha256 $(sha256sum "$here" | cut -c1-64)"
        return 0
    fi
    failed=1
    echo "$name: DIFFERENT ($(stat -c %s "$here") and $(stat -c %s "$there") bytes)"
    # cmp -l: 1-based decimal offset, then the two bytes in octal.
    local differing
    differing=$(cmp -l "$here" "$there" 2>&1 || true)
    echo "  $(grep -c '^ *[0-9]' <<<"$differing") differing bytes; the first, as file offsets:"
    grep '^ *[0-9]' <<<"$differing" | head -20 |
        awk '{ printf "  0x%06x: %03s %03s\n", $1 - 1, $2, $3 }'
    grep -v '^ *[0-9]' <<<"$differing" | sed 's/^/  /' || true
}

for arch in "${WINDOWS_ARCHS[@]}"; do
    echo "== Torvane.exe, $arch: $first and $second"
    build_windows_tree "$first" "$first/build/windows-$arch" "$arch" --target Torvane >/dev/null
    build_windows_tree "$second" "$second/build/$arch" "$arch" --target Torvane >/dev/null
    compare "Torvane.exe, $arch" "$first/build/windows-$arch/ui/Torvane.exe" "$second/build/$arch/ui/Torvane.exe"
done

echo "== Torvane.html: $first and $second"
# clang runs binaryen's wasm-opt by itself whenever it finds one on the PATH,
# which would make the page depend on the machine. The second copy is built
# with a wasm-opt that only leaves a mark when it runs.
mkdir -p "$work/tools"
wasm_opt_ran=$work/wasm-opt-ran
printf '#!/bin/sh\ntouch "%s"\n' "$wasm_opt_ran" >"$work/tools/wasm-opt"
chmod +x "$work/tools/wasm-opt"
build_tree --source "$first" "$first/build/web-page" -DCMAKE_BUILD_TYPE=Release -DTORVANE_WEB=ON \
    -- --target web_page >/dev/null
PATH="$work/tools:$PATH" build_tree --source "$second" "$second/build/web-page" -DCMAKE_BUILD_TYPE=Release \
    -DTORVANE_WEB=ON -- --target web_page >/dev/null
if [ -e "$wasm_opt_ran" ]; then
    failed=1
    echo "Torvane.html: the build ran the wasm-opt it found on the PATH"
fi
compare Torvane.html "$first/build/web-page/web/Torvane.html" "$second/build/web-page/web/Torvane.html"
exit $failed
