#!/usr/bin/env bash
# Builds the web page and tests it: the page's own rules in Node, then the
# real page from disk in Chromium, Firefox ESR and WebKitGTK (the engine of
# Safari), its files compared byte for byte with the native core's
# documents. Then, as on a fresh Debian 12, with Debian's own Node 18 and
# npm 9 (unpacked under build/, nothing installed): the page built again in
# a tree of its own, which must give the same bytes, and tested there in
# every engine. Installs what is missing first. Exits non-zero when any test
# fails; node --test prints the summaries.
#
#   scripts/test-web.sh [TEST FILE...]     (default: every tests/web/*.test.mjs,
#                                           and the check with Debian's Node)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/web-lib.sh"

ensure_web_test_tools
build_web

cd "$ROOT"
# One test file at a time: each drives browsers of its own. The browsers'
# profiles, homes and downloads are those of the last run only.
run_tests() {
    rm -rf "$WEB_BUILD/test-state"
    PUPPETEER_SKIP_DOWNLOAD=1 node --test --test-concurrency=1 "$@"
}

if [ $# -gt 0 ]; then
    run_tests "$@"
    exit
fi
echo "== with $(node --version) from $(command -v node)"
run_tests tests/web/*.test.mjs

unpack_debian_node
tree=$DEBIAN_NODE/web
echo "== with Debian 12's own Node and npm: $(with_debian_node node --version), npm $(with_debian_node npm --version)"
with_debian_node bash -c "source scripts/lib.sh && build_tree '$tree' -DCMAKE_BUILD_TYPE=Release -DTORVANE_WEB=ON" \
    >"$DEBIAN_NODE/build.log" 2>&1 || {
    cat "$DEBIAN_NODE/build.log" >&2
    exit 1
}
if ! cmp "$tree/web/Torvane.html" "$WEB_PAGE"; then
    echo "Debian's Node built another page than $(node --version) did" >&2
    exit 1
fi
echo "The same page, $(stat -c %s "$WEB_PAGE") bytes"
rm -rf "$tree/test-state"
TORVANE_WEB_BUILD=$tree PUPPETEER_SKIP_DOWNLOAD=1 with_debian_node \
    node --test --test-concurrency=1 tests/web/logic.test.mjs tests/web/engines.test.mjs
