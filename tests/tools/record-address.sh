#!/bin/sh
# The web browser of the test prefix. Wine's shell hands every web address it
# is asked to open to the programs named in HKCU\Software\Wine\WineBrowser
# "Browsers"; in the test prefix that is this script, which only writes the
# address down, one line each, beside itself. No test reaches a real browser.
printf '%s\n' "$1" >>"$(dirname "$0")/opened-addresses"
