#!/usr/bin/env bash
# Builds the web page and tests it: the page's own rules in Node, then the
# real page from disk in Chromium, Firefox ESR and WebKitGTK (the engine of
# Safari), its files compared byte for byte with the native core's
# documents, and a second build from a copy of the checkout compared with
# the first. Installs what is missing first. Exits non-zero when any test
# fails; node --test prints the summary.
#
#   scripts/test-web.sh [TEST FILE...]     (default: every tests/web/*.test.mjs)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/web-lib.sh"

ensure_web_test_tools
build_web

cd "$ROOT"
# The browsers' profiles, homes and downloads of the last run only.
rm -rf "$WEB_BUILD/test-state"
tests=("$@")
[ ${#tests[@]} -gt 0 ] || tests=(tests/web/*.test.mjs)
# One test file at a time: each drives a browser of its own.
PUPPETEER_SKIP_DOWNLOAD=1 node --test --test-concurrency=1 "${tests[@]}"
