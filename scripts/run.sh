#!/usr/bin/env bash
# Builds Torvane.exe and opens it under Wine, installing what is missing first.
# On a display ($DISPLAY set) the window opens there; without one it runs on a
# virtual display and a screenshot shows it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# scripts/run.sh --web: the web page instead (scripts/run-web.sh).
[ "${1:-}" != --web ] || exec "$ROOT/scripts/run-web.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-lib.sh"

ensure_windows_tools x64
build_windows_arch x64 --target Torvane
exe=$(windows_arch_build_dir x64)/ui/Torvane.exe

if [ -z "${DISPLAY:-}" ]; then
    echo "No display: running Torvane.exe on a virtual display instead."
    exec "$ROOT/scripts/screenshot.sh" "$ROOT/build/run-screenshot.png"
fi

# A prefix of its own, beside the Windows build where the Wine user can reach it.
state=$(windows_builds_dir)/run-wine
prefix=${WINEPREFIX:-$state/prefix}
home=$state/home
make_wine_user_folders "$state/home"
[ -d "$prefix" ] || make_wine_user_folders "$prefix"

# Started as root, Wine runs as "nobody", who cannot read root's X cookie:
# it gets a copy of the one for this display.
if [ "$(id -u)" -eq 0 ]; then
    rm -f "$home/.Xauthority"
    if xauth extract "$home/.Xauthority" "$DISPLAY" 2>/dev/null && [ -s "$home/.Xauthority" ]; then
        chown nobody:nogroup "$home/.Xauthority"
        export XAUTHORITY=$home/.Xauthority
    fi
fi

echo "Starting $exe under Wine (prefix $prefix)"
cd "$(dirname "$exe")"
as_wine_user "$prefix" "$home" wine64 "$exe"
