#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#
#     ./test.sh [--sanitize] [CMAKE_OPTION...]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/set-up.sh

preset=release
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize
    shift
fi

install_missing "${packages_to_test[@]}"
cmake --preset "$preset" -DBUILD_TESTING=ON "$@"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
