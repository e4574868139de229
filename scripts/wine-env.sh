# The environment every Windows program of the project runs in under Wine,
# shared by wine-emulator.sh (tests, screenshots, benchmarks) and run.sh;
# sourced, not run.

WINE_BIN=/usr/lib/wine

# Runs COMMAND for a prefix with Wine's environment: no debug output, no
# Mono or Gecko install prompts, LANG and LC_ALL set to WINE_LOCALE
# (zh_CN.UTF-8 unless set: Wine shows the Chinese texts only in a Chinese
# locale), Wine's own programs first on PATH, and DISPLAY as the caller has it.
# Started as root, Wine runs as "nobody": as root Wine would open and empty a
# read-only file that Windows refuses, and the tests check that refusal.
#
#   as_wine_user PREFIX HOME COMMAND [ARGS...]
as_wine_user() {
    local prefix=$1 home=$2
    shift 2
    local locale=${WINE_LOCALE:-zh_CN.UTF-8}
    local env=(env HOME="$home" WINEPREFIX="$prefix" WINEDEBUG=-all
        WINEDLLOVERRIDES="mscoree,mshtml=" LANG="$locale" LC_ALL="$locale"
        PATH="$WINE_BIN:$PATH")
    if [ "$(id -u)" -eq 0 ]; then
        setpriv --reuid=nobody --regid=nogroup --clear-groups "${env[@]}" "$@"
    else
        "${env[@]}" "$@"
    fi
}

# Creates folders that the Wine user owns (a prefix, its HOME).
make_wine_user_folders() {
    mkdir -p "$@"
    if [ "$(id -u)" -eq 0 ]; then chown nobody:nogroup "$@"; fi
}

# The Windows path of a Unix path, through Wine's Z: drive.
windows_path() {
    local p=$1
    echo "Z:${p//\//\\}"
}
