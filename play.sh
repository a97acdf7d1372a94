#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
source "$root/tools/set-up.sh"

install_missing "${packages_to_play[@]}"
[[ -f $root/build/build.ninja ]] || cmake -S "$root" --preset release -DBUILD_TESTING=OFF >&2
cmake --build "$root/build" --target velarion playtest >&2
exec "$root/build/velarion" "$@"
