#!/usr/bin/env bash
# Builds Torvane.exe for x86 and x64 (Release), checks its imports, and packs
# the downloads into DIST (dist/ unless given):
#
#   Torvane-VERSION-windows-x86.zip   Torvane.exe, 使用说明.txt, LICENSE.txt
#   Torvane-VERSION-windows-x64.zip   and THIRD-PARTY-NOTICES.txt
#   Torvane-VERSION-web.html          the web page, for any system
#   SHA256SUMS
#
#   scripts/release.sh [DIST]
#
# The zips are the same bytes for the same commit: the files carry the
# commit's time, fixed permissions and no extra attributes, in a fixed order.
# Installs what is missing first: the cross compilers and what the page is
# built from, none of the tests' browsers or drivers. scripts/check-release.sh
# checks what this makes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/web-lib.sh"

[ $# -le 1 ] || {
    echo "usage: scripts/release.sh [DIST]" >&2
    exit 2
}
ensure_windows_build_tools "${WINDOWS_ARCHS[@]}"
ensure_packages zip git

version=$(project_version)
# Every file gets the time of the commit being built (UTC, as zip stores it).
stamp=$(git -C "$ROOT" log -1 --format=%ct)
dist=${1:-$ROOT/dist}
mkdir -p "$dist"
dist=$(cd "$dist" && pwd)

# The texts beside the program, for Notepad on any Windows: CR LF line ends,
# and UTF-8 with a byte-order mark where they are not plain ASCII. The
# committed texts have neither. Each zip holds them in this order.
zip_texts=("使用说明.txt:docs/使用说明.txt" "LICENSE.txt:LICENSE"
    "THIRD-PARTY-NOTICES.txt:docs/third-party-notices.txt")
notepad_text() {
    if head -c 3 "$1" | grep -q $'\xEF\xBB\xBF' || grep -q $'\r' "$1"; then
        echo "release: $1 must be plain UTF-8 with LF line ends" >&2
        return 1
    fi
    LC_ALL=C grep -q '[^[:print:][:space:]]' "$1" && printf '\xEF\xBB\xBF'
    sed 's/$/\r/' "$1"
}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
downloads=()
for arch in "${WINDOWS_ARCHS[@]}"; do
    echo "== Torvane.exe for $arch"
    build_windows_arch "$arch" --target Torvane
    exe=$(windows_arch_build_dir "$arch")/ui/Torvane.exe
    "$ROOT/scripts/check-imports.sh" "$exe"

    folder=$stage/$arch
    mkdir -p "$folder"
    cp "$exe" "$folder/Torvane.exe"
    names=(Torvane.exe)
    for text in "${zip_texts[@]}"; do
        notepad_text "$ROOT/${text#*:}" >"$folder/${text%%:*}"
        names+=("${text%%:*}")
    done
    (cd "$folder" && chmod 0644 "${names[@]}" && touch -d "@$stamp" "${names[@]}")

    zip=Torvane-$version-windows-$arch.zip
    rm -f "$dist/$zip"
    # -X: no uid, gid or extra time fields; -D: no folder entries; the names
    # stored as UTF-8 with the zip's UTF-8 flag, which Explorer reads.
    (cd "$folder" && TZ=UTC zip -X -D -q -UN=UTF8 "$dist/$zip" "${names[@]}")
    touch -d "@$stamp" "$dist/$zip"
    downloads+=("$zip")
done

echo "== the web page"
release_web_page "$dist/Torvane-$version-web.html" "$stamp"
downloads+=("Torvane-$version-web.html")

(cd "$dist" && sha256sum "${downloads[@]}" >SHA256SUMS && touch -d "@$stamp" SHA256SUMS)
echo
echo "Release $version in $dist:"
(cd "$dist" && ls -l "${downloads[@]}" SHA256SUMS && cat SHA256SUMS)
