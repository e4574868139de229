# A test prefix of Wine and what it shows, all kept in one folder, STATE
# (TORVANE_WINE_STATE, else /tmp/torvane-wine-UID): a virtual X display, a
# private prefix booted once (one virtual desktop, the address recorder as
# its only browser, a wineserver kept up), and the display settings a
# program runs with (the DPI and the colour scheme) in its registry. Sourced
# by wine-emulator.sh, which takes the lock around these and runs the
# programs; sourced after wine-env.sh, with ROOT set.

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
# Windows' classic "High Contrast Black" (--scheme high-contrast-black).
HIGH_CONTRAST_BLACK=$ROOT/tests/tools/high-contrast-black.reg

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
    "$ROOT/scripts/virtual-display.sh" "$STATE" >/dev/null 9>&-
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
        high-contrast-black) grep '^"' "$HIGH_CONTRAST_BLACK" | tr -d '\r' | sed 's/$/\r/' ;;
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

# Stops the prefix's programs and server and the virtual display.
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
