#!/usr/bin/env bash
# Builds Torvane.exe for x86 and x64 (Release), checks its imports, and packs
# the downloads:
#
#   dist/Torvane-VERSION-windows-x86.zip   Torvane.exe and 使用说明.txt
#   dist/Torvane-VERSION-windows-x64.zip
#   dist/Torvane-VERSION-web.html          the web page, for any system
#   dist/SHA256SUMS
#
# The zips are the same bytes for the same commit: the files carry the
# commit's time, fixed permissions and no extra attributes, in a fixed order.
# Installs what is missing first.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/web-lib.sh"

ensure_windows_build_tools "${WINDOWS_ARCHS[@]}"
ensure_packages zip git

version=$(project_version)
readme=$ROOT/docs/使用说明.txt
# Every file gets the time of the commit being built (UTC, as zip stores it).
stamp=$(git -C "$ROOT" log -1 --format=%ct)
dist=$ROOT/dist
mkdir -p "$dist"

# The usage text for Notepad on any Windows: UTF-8 with a byte-order mark and
# CR LF line ends. The committed text has neither.
notepad_text() {
    if head -c 3 "$1" | grep -q $'\xEF\xBB\xBF' || grep -q $'\r' "$1"; then
        echo "release: $1 must be plain UTF-8 with LF line ends" >&2
        return 1
    fi
    printf '\xEF\xBB\xBF'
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
    notepad_text "$readme" >"$folder/使用说明.txt"
    chmod 0644 "$folder/Torvane.exe" "$folder/使用说明.txt"
    touch -d "@$stamp" "$folder/Torvane.exe" "$folder/使用说明.txt"

    zip=Torvane-$version-windows-$arch.zip
    rm -f "$dist/$zip"
    # -X: no uid, gid or extra time fields; -D: no folder entries; the names
    # stored as UTF-8 with the zip's UTF-8 flag, which Explorer reads.
    (cd "$folder" && TZ=UTC zip -X -D -q -UN=UTF8 "$dist/$zip" Torvane.exe 使用说明.txt)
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
