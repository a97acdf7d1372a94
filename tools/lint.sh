#!/usr/bin/env bash
# Runs clang-tidy over the game, its tools and its benchmarks, or over the files named.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/set-up.sh

install_missing "${packages_to_lint[@]}"
cmake --preset release -DVELARION_BENCHMARKS=ON >/dev/null
(($# > 0)) || set -- src tools bench
find "$@" -name node_modules -prune -o -name '*.cpp' -print0 |
    xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build --quiet 2> >(grep -v 'warnings\? generated' >&2)
