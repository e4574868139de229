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
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

STATE=${TORVANE_WINE_STATE:-/tmp/torvane-wine-$(id -u)}
PREFIX=$STATE/prefix
# The colours the prefix had after wineboot, one "Name"="R G B" line each.
STANDARD_COLORS=$STATE/standard-colors
# The emulator process whose settings are in the registry, while there is one.
SETTINGS_OWNER=$STATE/settings-owner
# The prefix's stand-in for a web browser and the addresses it was asked to
# open (tests/tools/record-address.sh). Programs run here learn the latter's
# Windows path from TORVANE_OPENED_ADDRESSES.
ADDRESS_RECORDER=$STATE/browser/record-address
OPENED_ADDRESSES=$STATE/browser/opened-addresses

# Windows' classic "High Contrast Black": white text on black windows and
# faces, white frames, green disabled text, purple selection and active title.
HIGH_CONTRAST_BLACK=(
    '"ActiveBorder"="255 255 0"'
    '"ActiveTitle"="128 0 128"'
    '"AppWorkSpace"="0 0 0"'
    '"Background"="0 0 0"'
    '"ButtonAlternateFace"="0 0 0"'
    '"ButtonDkShadow"="255 255 255"'
    '"ButtonFace"="0 0 0"'
    '"ButtonHilight"="255 255 255"'
    '"ButtonLight"="192 192 192"'
    '"ButtonShadow"="128 128 128"'
    '"ButtonText"="255 255 255"'
    '"GradientActiveTitle"="128 0 128"'
    '"GradientInactiveTitle"="0 128 0"'
    '"GrayText"="0 255 0"'
    '"Hilight"="128 0 128"'
    '"HilightText"="255 255 255"'
    '"HotTrackingColor"="128 0 128"'
    '"InactiveBorder"="0 128 0"'
    '"InactiveTitle"="0 128 0"'
    '"InactiveTitleText"="255 255 255"'
    '"InfoText"="255 255 255"'
    '"InfoWindow"="0 0 0"'
    '"Menu"="0 0 0"'
    '"MenuBar"="0 0 0"'
    '"MenuHilight"="128 0 128"'
    '"MenuText"="255 255 255"'
    '"Scrollbar"="0 0 0"'
    '"TitleText"="255 255 255"'
    '"Window"="0 0 0"'
    '"WindowFrame"="255 255 255"'
    '"WindowText"="255 255 255"'
)

usage() {
    sed -n '5,13p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

# Runs a command as the Wine user on this prefix and display. Without the
# lock's descriptor: the wineserver it may start outlives the command and would
# otherwise hold the lock for as long as it runs.
wine_user() {
    DISPLAY=$(cat "$STATE/display") as_wine_user "$PREFIX" "$STATE/home" "$@" 9>&-
}

display_alive() {
    [ -f "$STATE/xvfb.pid" ] && kill -0 "$(cat "$STATE/xvfb.pid")" 2>/dev/null
}

start_display() {
    rm -f "$STATE/display" "$STATE/display.num"
    # Xvfb picks a free display number and writes it to fd 3.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$STATE/display.num" \
        >"$STATE/xvfb.log" 2>&1 9>&- &
    echo $! >"$STATE/xvfb.pid"
    local waited=0
    until [ -s "$STATE/display.num" ]; do
        sleep 0.1
        waited=$((waited + 1))
        if [ $waited -gt 100 ]; then
            echo "wine-emulator: Xvfb did not start" >&2
            return 1
        fi
    done
    echo ":$(tr -d '\n' <"$STATE/display.num")" >"$STATE/display"
}

# Keeps the colours the fresh prefix has, for --scheme standard and for
# putting them back after any other scheme.
save_standard_colors() {
    local exported=$STATE/home/standard-colors.reg
    rm -f "$exported"
    wine_user wine64 reg export 'HKCU\Control Panel\Colors' "$(windows_path "$exported")" /y \
        >/dev/null 2>&1
    # reg writes UTF-16 with CR LF; keep the value lines.
    iconv -f UTF-16 -t UTF-8 "$exported" | tr -d '\r' | grep '^"' >"$STATE/standard-colors.new"
    [ -s "$STATE/standard-colors.new" ] || {
        echo "wine-emulator: the prefix has no colours to keep" >&2
        return 1
    }
    mv "$STATE/standard-colors.new" "$STANDARD_COLORS"
    rm -f "$exported"
}

# Makes the address recorder the only browser Wine's shell knows in this
# prefix: a web page opened by a program under test is written down, and no
# browser installed on the machine ever starts on the test display.
install_address_recorder() {
    make_wine_user_folders "$STATE/browser"
    install -m 755 "$ROOT/tests/tools/record-address.sh" "$ADDRESS_RECORDER"
    # Quoted: the value is a command line, and the path may hold blanks.
    wine_user wine64 reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "\"$ADDRESS_RECORDER\"" /f \
        >/dev/null 2>&1 || {
        echo "wine-emulator: could not set the prefix's browser" >&2
        return 1
    }
    touch "$STATE/browser/installed"
}

boot_prefix() {
    make_wine_user_folders "$PREFIX" "$STATE/home"
    wine_user wine64 wineboot -i >"$STATE/wineboot.log" 2>&1
    # One virtual desktop for every program: real title bars, and activation
    # without waiting on X focus events.
    wine_user wine64 reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    wine_user wine64 reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f \
        >/dev/null 2>&1
    save_standard_colors
    install_address_recorder
    wine_user wineserver -w
    touch "$STATE/booted"
}

# Writes the display settings into the registry: write_settings DPI SCHEME.
# The whole Colors key is replaced, so no colour of another scheme is left.
write_settings() {
    local dpi=$1 scheme=$2
    local file=$STATE/settings.reg
    {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n'
        printf '[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n'
        printf '"LogPixels"=dword:%08x\r\n\r\n' "$dpi"
        printf '[-HKEY_CURRENT_USER\\Control Panel\\Colors]\r\n\r\n'
        printf '[HKEY_CURRENT_USER\\Control Panel\\Colors]\r\n'
        case $scheme in
        standard) sed 's/$/\r/' "$STANDARD_COLORS" ;;
        high-contrast-black) printf '%s\r\n' "${HIGH_CONTRAST_BLACK[@]}" ;;
        esac
        printf '\r\n'
    } >"$file"
    chmod 644 "$file"
    wine_user wine64 reg import "$(windows_path "$file")" >/dev/null 2>&1 || {
        echo "wine-emulator: could not write the display settings" >&2
        return 1
    }
}

reset_settings() {
    write_settings 96 standard
    rm -f "$SETTINGS_OWNER"
}

# True while the emulator that changed the settings is still running.
settings_owner_alive() {
    [ -s "$SETTINGS_OWNER" ] && kill -0 "$(cat "$SETTINGS_OWNER")" 2>/dev/null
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

# A server that stays up between programs until --shutdown. The one a program
# starts by itself (through Debian's wineserver wrapper, with -p0) ends the
# moment its last program does, and a program started just then can meet it
# on its way out and fail without a word.
keep_server_up() {
    local server=$WINE_BIN/wineserver64
    [ -x "$server" ] || server=$WINE_BIN/wineserver32
    # Exits at once, status 2, while a server of this prefix is running.
    wine_user "$server" -p 2>/dev/null || true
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

shutdown() {
    [ -d "$STATE" ] || return 0
    if [ -f "$STATE/display" ] && [ -f "$STATE/booted" ]; then
        wine_user wineserver -k 2>/dev/null || true
    fi
    if display_alive; then
        kill "$(cat "$STATE/xvfb.pid")" 2>/dev/null || true
    fi
    rm -f "$STATE/xvfb.pid" "$STATE/display"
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
