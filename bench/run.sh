#!/usr/bin/env bash
# Builds the optimised game and measures it, on an X server of its own with no graphics card.
# Arguments go to the benchmark program: try --benchmark_filter=Step.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/set-up.sh
source tools/drive_playtest.sh

# Starts itself again under the X server, which the scratch folder's name tells it.
work=${VELARION_SCRATCH:-}
if [[ -z $work ]]; then
    install_missing "${packages_to_measure[@]}"
    cmake --preset release -DVELARION_BENCHMARKS=ON >/dev/null
    cmake --build --preset release --target velarion playtest velarion_bench
    work=$(mktemp -d)
    export VELARION_SCRATCH=$work
    trap 'rm -rf "$work"' EXIT
    xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24' bench/run.sh "$@"
    exit
fi

microseconds() { echo "${EPOCHREALTIME/[.,]/}"; }
processor_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
memory() { awk -v key="$2:" '$1 == key { printf "%.1f MB", $2 / 1024 }' "/proc/$1/status"; }

# start_game [OPTION...]: returns with the first frame, leaving the game's process in $game.
start_game() {
    exec {log}< <(exec build/velarion --data-dir "$work/game" "$@" 2>&1)
    game=$!
    local line
    while read -r line <&"$log"; do [[ $line == *"First frame shown"* ]] && return; done
    echo "the game did not start" >&2
    exit 1
}

stop_game() {
    kill "$game"
    wait "$game"
}

measure_start() {
    local began times=()
    for _ in {1..5}; do
        began=$(microseconds)
        start_game
        times+=("$((($(microseconds) - began) / 1000))")
        stop_game
    done
    echo "Start to first frame, five times, in ms: ${times[*]}"
}

measure_sleep() {
    start_game --scene Europe
    sleep 2
    local before
    before=$(processor_ticks "$game")
    sleep 5
    echo "Processor time in five seconds on a map: $((($(processor_ticks "$game") - before) * 1000 / $(getconf CLK_TCK))) ms"
    stop_game
}

measure_memory() {
    start_playtest build/playtest --data-dir "$work/playtest"
    tap_button gdprAgree
    tap_button ageCoppa
    for changes in {2..200..2}; do
        tap_button playBtn
        ask step 60
        ask shot "$work/shot.png"
        tap_button EuropePlayBTN
        ask step 200
        ask shot "$work/shot.png"
        ask key back
        tap_button Exit
        ((changes == 20 || changes % 100 == 0)) || continue
        echo "playtest after $changes scene changes: $(memory "$PLAYTEST_PID" VmRSS), peak $(memory "$PLAYTEST_PID" VmHWM)"
    done
}

echo "Counters are in seconds: u is micro, m is milli."
build/velarion_bench --benchmark_time_unit=us "$@"
echo
measure_start
measure_sleep
measure_memory
