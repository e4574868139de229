#!/usr/bin/env bash
# Runs a Windows executable under Wine for CTest (CMAKE_CROSSCOMPILING_EMULATOR)
# and for the other scripts.
#
#   wine-emulator.sh [SETTINGS] PROGRAM.exe [ARGS...]   run one program, exit with its code
#   wine-emulator.sh --prepare     bring up the display and the prefix now, standard settings
#   wine-emulator.sh --shutdown    stop the prefix and the virtual display
#
# SETTINGS hold for that one program:
#   --dpi N          the screen's logical DPI (LogPixels); standard 96
#   --scheme NAME    the system colours: standard or high-contrast-black
#   --locale L       LANG and LC_ALL of the program, e.g. en_US.UTF-8; standard zh_CN.UTF-8
#
# The first call of a run brings up a virtual X display and a private Wine
# prefix (zh_CN.UTF-8, so the Chinese texts show); later calls reuse them.
#
# --dpi and --scheme write the prefix's registry before the program starts and
# put the standard values back when it ends, whether it passes, fails or is
# stopped. Every Wine process reads them when it starts, so they also hold for
# a helper started while the program runs (screenshot.sh's WindowPlace), and
# no run with other settings may overlap it. Should a run be killed before it
# could put them back, the next run of the prefix does, and so does --prepare.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/scripts/wine-env.sh"
source "$ROOT/scripts/wine-prefix.sh"

usage() {
    sed -n '5,13p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

# One emulator at a time sets up the display and the prefix and writes the
# settings. Unlocked explicitly: processes started meanwhile may share the
# descriptor and would keep the lock.
take_lock() {
    exec 9>"$STATE/lock"
    flock 9
}
release_lock() {
    flock -u 9
    exec 9>&-
}

# Brings up the display and the prefix; holds the lock when it returns.
ensure_ready_locked() {
    mkdir -p "$STATE"
    chmod 755 "$STATE"
    take_lock
    display_alive || start_display
    [ -f "$STATE/booted" ] || boot_prefix
    # A prefix booted before the recorder was part of it.
    [ -f "$STATE/browser/installed" ] || install_address_recorder
    # A prefix booted before the colours were kept has never had them changed.
    [ -s "$STANDARD_COLORS" ] || save_standard_colors
    # Settings left by a run that was killed before it could put them back.
    if [ -e "$SETTINGS_OWNER" ] && ! settings_owner_alive; then
        reset_settings
    fi
    keep_server_up
}

locale_installed() {
    local wanted
    wanted=$(printf '%s' "$1" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8$/utf8/')
    locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | grep -qxF "$wanted"
}

case ${1:-} in
--shutdown)
    shutdown
    exit 0
    ;;
--prepare)
    ensure_ready_locked
    reset_settings
    release_lock
    exit 0
    ;;
esac

dpi=
scheme=
locale=
while [ $# -gt 0 ]; do
    case $1 in
    --dpi)
        [ $# -ge 2 ] && [[ $2 =~ ^[1-9][0-9]{1,3}$ ]] || usage
        dpi=$2
        shift 2
        ;;
    --scheme)
        [ $# -ge 2 ] && [[ $2 =~ ^(standard|high-contrast-black)$ ]] || usage
        scheme=$2
        shift 2
        ;;
    --locale)
        [ $# -ge 2 ] || usage
        locale_installed "$2" || {
            echo "wine-emulator: locale $2 is not installed" >&2
            exit 2
        }
        locale=$2
        shift 2
        ;;
    --*) usage ;;
    *) break ;;
    esac
done
[ $# -ge 1 ] || usage

program=$(realpath "$1")
shift
ensure_ready_locked
if [ -n "$dpi$scheme" ]; then
    if settings_owner_alive; then
        echo "wine-emulator: another run with display settings uses this prefix" >&2
        release_lock
        exit 1
    fi
    # Recorded first: a run killed half-way through the writing is put right too.
    echo $$ >"$SETTINGS_OWNER"
    trap 'take_lock; reset_settings || true; release_lock' EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
    write_settings "${dpi:-96}" "${scheme:-standard}"
fi
release_lock

# The program and its build folder stay readable for the unprivileged user.
cd "$(dirname "$program")"
status=0
TORVANE_OPENED_ADDRESSES=$(windows_path "$OPENED_ADDRESSES") WINE_LOCALE=${locale:-zh_CN.UTF-8} \
    wine_user wine64 "$program" "$@" || status=$?
# Wine says nothing of its own failures here (WINEDEBUG=-all): name at least
# the program and its exit status.
[ $status -eq 0 ] || echo "wine-emulator: $(basename "$program") ended with exit status $status" >&2
exit $status
