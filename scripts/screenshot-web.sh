#!/usr/bin/env bash
# Takes the README's pictures of the web page in headless Chromium, with the
# Chinese font: docs/web-1280.png (a desktop) and docs/web-390.png (a phone),
# both after 生成配置文件, docs/web-forced-colours.png (Windows high contrast, a row selected) and
# docs/web-open.png (files edited by hand, opened: the notes in the status).
# Installs what is missing first.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/web-lib.sh"

ensure_chromium
build_web --target web_page web_test_packages >/dev/null

shoot() { node "$ROOT/tests/web/tools/screenshot.mjs" "$@"; }
shoot "$ROOT/docs/web-1280.png" --width 1280 --generate
shoot "$ROOT/docs/web-390.png" --width 390 --phone --generate
shoot "$ROOT/docs/web-forced-colours.png" --width 1280 --forced-colors --select 定位
corpus="$ROOT/tests/fuzz/corpus/SettingsFile"
shoot "$ROOT/docs/web-open.png" --width 1280 \
    --open "$corpus/hand-edited-order.xml" --open "$corpus/on-panel.xml" --open "$corpus/hand-edited-intelligence.xml"
echo "Pictures in $ROOT/docs: web-1280.png, web-390.png, web-forced-colours.png, web-open.png"
