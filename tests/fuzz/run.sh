#!/usr/bin/env bash
# Fuzzes the save reader and the label markup side by side with libFuzzer, under both sanitizers.
#
#     tests/fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
source tools/set-up.sh

seconds=${1:-600}
out=build-fuzz
install_missing "${packages_to_fuzz[@]}"
mkdir -p "$out/save" "$out/markup"

# The starting points: a real save file, and every tag.
./play.sh --version >/dev/null
build/playtest --data-dir "$out/save" </dev/null 2>/dev/null
echo 'a<color=green>b</color><color=#12ab9f><size=30><b>Ž</b></size><sprite="coin" name="coin">' >"$out/markup/tags"

fuzz() {
    clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -Isrc \
        "tests/fuzz/$1_fuzzer.cpp" "${@:2}" -o "$out/$1_fuzzer"
    "$out/$1_fuzzer" -max_total_time="$seconds" -artifact_prefix="$out/" "$out/$1" 2>"$out/$1.log" || {
        tail -n 40 "$out/$1.log"
        return 1
    }
    echo "$1: $(tail -n 1 "$out/$1.log")"
}

fuzz save src/save/save_format.cpp &
fuzz markup src/engine/markup.cpp src/engine/utf8.cpp
wait $!
