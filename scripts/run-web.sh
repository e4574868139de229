#!/usr/bin/env bash
# Builds the web page and shows it: on a display ($DISPLAY set) in the
# desktop's browser (xdg-open, else Chromium); without one, a headless
# Chromium takes its picture. Either way it says where the page is: the one
# file can be copied anywhere and opened from there. Installs what is missing
# first. Also reached as scripts/run.sh --web.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/web-lib.sh"

ensure_web_build_tools
build_web --target web_page >/dev/null
echo "The page: $WEB_PAGE"

if [ -z "${DISPLAY:-}" ]; then
    ensure_chromium
    build_web --target web_test_packages >/dev/null
    picture=$WEB_BUILD/run-screenshot.png
    node "$ROOT/tests/web/tools/screenshot.mjs" "$picture" --width 1280
    echo "No display: a picture of it is in $picture"
    exit 0
fi

if command -v xdg-open >/dev/null; then
    exec xdg-open "$WEB_PAGE"
fi
ensure_chromium
profile=$WEB_BUILD/run-chromium
mkdir -p "$profile"
options=(--user-data-dir="$profile" --no-first-run)
[ "$(id -u)" -ne 0 ] || options+=(--no-sandbox)
exec chromium "${options[@]}" "$WEB_PAGE"
