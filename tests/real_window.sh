#!/usr/bin/env bash
# Runs the game in a real window on the current X display (xvfb-run will do), as a player would.
#
#     tests/real_window.sh PATH_TO_VELARION
set -euo pipefail

data=$(mktemp -d)
"$1" --data-dir "$data" --seed 1 2>"$data/log" &
game=$!
trap 'kill -KILL "$game" 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    echo "real window: $1" >&2
    cat "$data/log" >&2
    exit 1
}

# eventually COMPLAINT COMMAND...: waits up to ten seconds for the command to succeed.
eventually() {
    for _ in {1..100}; do
        "${@:2}" >/dev/null 2>&1 && return
        sleep 0.1
    done
    fail "$1"
}

find_window() { xdotool search --onlyvisible --name '^Velarion$'; }
has_ended() { ! kill -0 "$game"; }

eventually "no window appeared" find_window
window=$(find_window)
eventually "the first frame made no save file" test -s "$data/data.cry"

xdotool windowsize --sync "$window" 800 600
xdotool mousemove --window "$window" 5 300 click 1
sleep 0.5
has_ended 2>/dev/null && fail "the game ended by itself"

# With no window manager there is no close button; the game gets the same request from this signal.
kill -TERM "$game"
eventually "the game did not close" has_ended
wait "$game" || fail "the game ended with status $?"
grep -q '\[error\]' "$data/log" && fail "errors were logged"
echo "real window: passed"
