# Sourced by scripts that play: keeps one playtest running and talks to it. Needs jq.

# start_playtest PATH_TO_PLAYTEST [OPTION...]
start_playtest() {
    coproc PLAYTEST { exec "$@" 2>/dev/null; }
}

# ask COMMAND...: leaves playtest's answer in $answer.
ask() {
    echo "$*" >&"${PLAYTEST[1]}"
    read -r answer <&"${PLAYTEST[0]}"
    [[ $answer == '{"ok":true'* ]] || {
        echo "playtest refused '$*': $answer" >&2
        exit 1
    }
}

# locate FILTER: sets $x and $y to the pixel that the jq filter picks from the game's state.
locate() {
    ask state
    read -r x y < <(jq -er "first($1) | map(round) | @tsv" <<<"$answer") || {
        echo "nothing in the state fits $1" >&2
        exit 1
    }
}

locate_button() { locate ".buttons[] | select(.handlers | index(\"$1\")) | .px"; }

tap_button() {
    locate_button "$1"
    ask down "$x" "$y"
    ask up "$x" "$y"
}
