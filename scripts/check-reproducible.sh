#!/usr/bin/env bash
# Checks that Torvane.exe is the same bytes wherever the checkout is built:
# copies the checkout into two folders whose paths differ in length and
# depth, builds Torvane.exe for x86 and x64 in each, and compares them with
# cmp. The copies take the files git knows plus the new ones it does not
# ignore, as they are now (uncommitted edits come along), from one snapshot,
# so edits made meanwhile cannot tell them apart. Exits 1 naming the
# differing offsets when an architecture's two builds differ.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-lib.sh"

ensure_windows_build_tools "${WINDOWS_ARCHS[@]}"
ensure_packages git

work=$(mktemp -d /tmp/torvane-reproduce.XXXXXX)
trap 'rm -rf "$work"' EXIT
(cd "$ROOT" && git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do
        # A tracked file deleted in the work tree is not part of it.
        [ -e "$file" ] && printf '%s\0' "$file"
    done | tar --null -T - -cf -) >"$work/snapshot.tar"
first=$work/a
second=$work/another/folder/torvane-checkout
mkdir -p "$first" "$second"
tar -xf "$work/snapshot.tar" -C "$first"
tar -xf "$work/snapshot.tar" -C "$second"

failed=0
for arch in "${WINDOWS_ARCHS[@]}"; do
    echo "== $arch: $first and $second"
    build_windows_tree "$first" "$first/build/windows-$arch" "$arch" --target Torvane >/dev/null
    build_windows_tree "$second" "$second/build/$arch" "$arch" --target Torvane >/dev/null
    here=$first/build/windows-$arch/ui/Torvane.exe
    there=$second/build/$arch/ui/Torvane.exe
    if cmp -s "$here" "$there"; then
        echo "$arch: identical, $(stat -c %s "$here") bytes, sha256 $(sha256sum "$here" | cut -c1-64)"
    else
        failed=1
        echo "$arch: DIFFERENT ($(stat -c %s "$here") and $(stat -c %s "$there") bytes)"
        # cmp -l: 1-based decimal offset, then the two bytes in octal.
        differing=$(cmp -l "$here" "$there" 2>&1 || true)
        echo "  $(grep -c '^ *[0-9]' <<<"$differing") differing bytes; the first, as file offsets:"
        grep '^ *[0-9]' <<<"$differing" | head -20 |
            awk '{ printf "  0x%06x: %03s %03s\n", $1 - 1, $2, $3 }'
        grep -v '^ *[0-9]' <<<"$differing" | sed 's/^/  /' || true
    fi
done
exit $failed
