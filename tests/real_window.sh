#!/usr/bin/env bash
# Plays the game in a real window as a new player would: the first questions, the menu, a track on
# Europe, back out, and quit. It brings its own X server. A playtest gets the same input alongside,
# which is how the script knows where things are.
#
#     tests/real_window.sh PATH_TO_VELARION PATH_TO_PLAYTEST
set -euo pipefail
source "$(dirname "$0")/../tools/drive_playtest.sh"

readonly width=1280 height=720 route_red=ef3b3b

# Starts itself again under the X server, which the scratch folder's name tells it.
work=${VELARION_SCRATCH:-}
if [[ -z $work ]]; then
    work=$(mktemp -d)
    export VELARION_SCRATCH=$work
    trap 'rm -rf "$work"' EXIT
    xvfb-run --auto-servernum --server-args="-screen 0 ${width}x${height}x24 -fbdir $work" "$0" "$@"
    exit
fi

"$1" --data-dir "$work/game" --seed 1 2>"$work/log" &
game=$!
trap 'kill -KILL "$game" 2>/dev/null || true' EXIT
start_playtest "$2" --data-dir "$work/rehearsal" --seed 1

fail() {
    echo "real window: $1" >&2
    cat "$work/log" >&2
    exit 1
}

# eventually COMPLAINT COMMAND...: waits up to twenty seconds for the command to succeed.
eventually() {
    for _ in {1..200}; do
        "${@:2}" >/dev/null 2>&1 && return
        sleep 0.1
    done
    fail "$1"
}

has_logged() { (($(grep -c "$1" "$work/log") >= ${2:-1})); }
has_ended() { ! kill -0 "$game"; }

# The X server keeps its picture at the end of a file, four bytes to a pixel.
pixel_is() {
    local skip=$(($(stat -c %s "$work/Xvfb_screen0") - 4 * (width * (height - $2) - $1)))
    [[ $(od -An -tx4 -j "$skip" -N 4 "$work/Xvfb_screen0") == *"$3" ]]
}

# Long enough for any glide of the camera.
settle() {
    sleep 2
    ask step 120
}

click() {
    tap_button "$1"
    xdotool mousemove "$x" "$y" click 1
    settle
}

eventually "no first frame" has_logged "First frame shown"
window=$(xdotool search --onlyvisible --name '^Velarion$') || fail "no window"
xdotool windowmove --sync "$window" 0 0 windowfocus "$window"

click gdprDesagree
xdotool type 30
click ageCoppa
click playBtn
click EuropePlayBTN
eventually "Europe did not open" has_logged 'Scene "Europe"'
settle

# The window is put away in mid-drag and never hears of the release. The next drag must work all the same.
locate '.run.airports[0].px'
xdotool mousemove "$x" "$y" mousedown 1
sleep 0.5
xdotool windowunmap --sync "$window" mouseup 1
sleep 0.5
xdotool windowmap --sync "$window" windowfocus "$window"
sleep 1

ask down "$x" "$y"
xdotool mousemove "$x" "$y" mousedown 1
locate '.run.airports[1].px'
ask up "$x" "$y"
xdotool mousemove "$x" "$y" mouseup 1
locate '.run.tracks[0].px[2]'
eventually "the track does not show" pixel_is "$x" "$y" "$route_red"

ask key back
xdotool key Escape
click Exit
eventually "the menu did not come back" has_logged 'Scene "menu"' 2
locate_button closeBtn
xdotool mousemove "$x" "$y" click 1

eventually "the game did not close" has_ended
wait "$game" || fail "the game ended with status $?"
has_logged '\[error\]' && fail "errors were logged"
echo "real window: passed"
