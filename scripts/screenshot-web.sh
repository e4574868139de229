#!/usr/bin/env bash
# Takes the README's pictures of the web page in headless Chromium, with the
# Chinese font: docs/web-1280.png (a desktop), docs/web-360.png (a phone) and
# docs/web-forced-colours.png (Windows high contrast, a row selected).
# Installs what is missing first.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/web-lib.sh"

ensure_chromium
build_web --target web_page web_test_packages >/dev/null

shoot() { node "$ROOT/tests/web/tools/screenshot.mjs" "$@"; }
shoot "$ROOT/docs/web-1280.png" --width 1280
shoot "$ROOT/docs/web-360.png" --width 360
shoot "$ROOT/docs/web-forced-colours.png" --width 1280 --forced-colors --select 定位
echo "Pictures in $ROOT/docs: web-1280.png, web-360.png, web-forced-colours.png"
