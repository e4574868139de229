#!/usr/bin/env bash
# Takes a picture of the real window: builds Torvane.exe, runs it under Wine on
# a virtual display and saves the window as docs/screenshot.png (or the path
# given last).
#
#   scripts/screenshot.sh [--dpi N] [--scheme standard|high-contrast-black] [OUTPUT.png]
#
# --dpi and --scheme are the display settings of wine-emulator.sh.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-lib.sh"

usage() {
    echo "usage: scripts/screenshot.sh [--dpi N] [--scheme standard|high-contrast-black] [OUTPUT.png]" >&2
    exit 2
}
settings=()
while [ $# -gt 0 ]; do
    case $1 in
    --dpi | --scheme)
        [ $# -ge 2 ] || usage
        settings+=("$1" "$2")
        shift 2
        ;;
    -*) usage ;;
    *) break ;;
    esac
done
[ $# -le 1 ] || usage
output=${1:-$ROOT/docs/screenshot.png}

ensure_windows_tools x64
build_windows_arch x64 --target Torvane WindowPlace >/dev/null
build=$(windows_arch_build_dir x64)

# A display and prefix of their own, where the Wine user can reach them.
export TORVANE_WINE_STATE=$(windows_builds_dir)/screenshot-wine
emulator=$ROOT/scripts/wine-emulator.sh
title=Torvane$(project_version)byQuorvash
program_pid=
cleanup() {
    if [ -n "$program_pid" ]; then
        kill -- "-$program_pid" 2>/dev/null || true
        # The emulator puts the display settings back before it ends.
        wait "$program_pid" 2>/dev/null || true
    fi
    "$emulator" --shutdown
}
trap cleanup EXIT

"$emulator" --prepare
# In a process group of its own, so that the program and its Wine process end together.
setsid "$emulator" ${settings[@]+"${settings[@]}"} "$build/ui/Torvane.exe" >/dev/null 2>&1 &
program_pid=$!

# Wine's virtual desktop is 1280 x 1024 at the X screen's origin, so the
# window's place on the Windows screen is its place in the X screenshot.
window_place() {
    "$emulator" "$build/tests/tools/WindowPlace.exe" "$title" "$1"
}
if ! window_place 60 >/dev/null; then
    echo "The window did not appear." >&2
    exit 1
fi
sleep 1  # let the last controls paint
place=$(window_place 5 | tr -d '\r')
shot=$(mktemp --suffix=.png)
DISPLAY=$(cat "$TORVANE_WINE_STATE/display") import -window root "$shot"
mkdir -p "$(dirname "$output")"
convert "$shot" -crop "$place" +repage "$output"
rm -f "$shot"
echo "Screenshot saved to $output ($place)"
