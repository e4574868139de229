#!/usr/bin/env bash
# The web page's figures in headless Chromium, printed as pairs with their
# ratio: the page ready against its floor page (the same markup and style,
# no module), a click on 生成配置文件 until the zip is in memory, and the
# page's size, each against its aim. Figures, not a pass/fail test.
#
#   scripts/bench-web.sh [LOADS] [CLICKS]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/web-lib.sh"

ensure_chromium
build_web --target web_page web_floor_page web_test_packages >/dev/null
node "$ROOT/bench/web/measure.mjs" "$WEB_PAGE" "$WEB_BUILD/web/TorvaneFloor.html" "$@"
