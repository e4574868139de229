#!/usr/bin/env bash
# Starts a virtual X display, Xvfb at 1280 x 1024 in 24 bits with no TCP, on
# a free display number, and leaves it running: for Wine's programs
# (wine-emulator.sh) and for WebKitGTK, which has no headless mode.
#
#   virtual-display.sh FOLDER
#
# Writes the display (":N") to FOLDER/display and prints it; Xvfb's pid goes
# to FOLDER/xvfb.pid (stop the display by it), its log to FOLDER/xvfb.log.
# Xvfb keeps a graphics cache in $HOME: give it a home of its own.
set -euo pipefail
[ $# -eq 1 ] || {
    echo "usage: virtual-display.sh FOLDER" >&2
    exit 2
}
state=$1
mkdir -p "$state"
rm -f "$state/display" "$state/display.num"
# Xvfb picks a free display number and writes it to fd 3. It keeps none of
# the caller's descriptors: a lock (fd 9) or a pipe would stay held while
# the display runs.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$state/display.num" \
    </dev/null >"$state/xvfb.log" 2>&1 9>&- &
pid=$!
echo $pid >"$state/xvfb.pid"
waited=0
until [ -s "$state/display.num" ]; do
    if ! kill -0 $pid 2>/dev/null || [ $waited -gt 200 ]; then
        echo "virtual-display: Xvfb did not start; its log, $state/xvfb.log:" >&2
        cat "$state/xvfb.log" >&2
        kill $pid 2>/dev/null || true
        exit 1
    fi
    sleep 0.05
    waited=$((waited + 1))
done
echo ":$(tr -d '\n' <"$state/display.num")" | tee "$state/display"
