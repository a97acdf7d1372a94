#!/usr/bin/env bash
# Runs the set-up on pretended machines, with stand-ins for the package tools.
set -u
source "$(dirname "$0")/../tools/set-up.sh"

tools=$(mktemp -d)
trap 'rm -rf "$tools"' EXIT
PATH=$tools:$PATH

stand_in() {
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$tools/$1"
    chmod +x "$tools/$1"
}
stand_in sudo 'exec "$@"'
stand_in dpkg-query '[[ ${!#} == @($ABSENT) ]] || echo ii'
stand_in apt-get 'echo "apt-get $*"; [[ $1 != "$FAILING" ]]'

failures=0

# expect PATTERN ABSENT_PACKAGES [FAILING_APT_COMMAND]: the pattern is for all that the set-up says.
expect() {
    local said
    said=$(
        set -e
        ABSENT=$2 FAILING=${3:-} install_missing "${packages_to_play[@]}" 2>&1
        echo "goes on"
    )
    [[ $said == $1 ]] && return
    printf 'Without %s, expected "%s" but got:\n%s\n\n' "$2" "$1" "$said"
    ((++failures))
}

expect 'goes on' 'libcurl4-openssl-dev|libcurl4-nss-dev'
expect '*install *--no-remove* libcurl4-openssl-dev?goes on' 'libcurl*'
expect '*Warning*install * cmake?goes on' cmake update
expect '*install * cmake*Cannot install*again.' cmake install
expect '*install * libdecor-0-plugin-1-cairo?goes on' 'libdecor*'
exit "$failures"
