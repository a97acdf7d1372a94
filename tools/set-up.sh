# Sourced by the other scripts: the Debian packages that each needs, and their installation.
# Of packages joined by "|" any one will do, and the first is installed if there is none.

packages_to_play=(
    g++ cmake ninja-build pkgconf
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libdecor-0-plugin-1-cairo libx11-dev
    'libcurl4-openssl-dev|libcurl4-gnutls-dev|libcurl4-nss-dev'
    libcli11-dev libfmt-dev libglm-dev libspdlog-dev nlohmann-json3-dev
    ca-certificates fonts-dejavu-core fonts-quicksand xdg-utils
)
packages_to_test=("${packages_to_play[@]}" libgmock-dev libgtest-dev)
packages_to_measure=("${packages_to_test[@]}" jq libbenchmark-dev xauth xvfb)
packages_to_fuzz=("${packages_to_play[@]}" clang libclang-rt-14-dev)
packages_to_lint=("${packages_to_measure[@]}" clang-tidy)
packages_for_ci=("${packages_to_measure[@]}" clang-format xdotool)

is_installed() {
    local package
    for package in ${1//|/ }; do
        [[ $(dpkg-query -W -f '${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i* ]] && return
    done
    return 1
}

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; the equivalents of these packages must be installed: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        is_installed "$package" || missing+=("${package%%|*}")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2 ||
        echo "Warning: not every package list could be updated. Trying with those there are." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-remove --no-install-recommends "${missing[@]}" >&2 && return
    echo "Cannot install ${missing[*]}, for the reason above. This script never removes a package to make" \
        "room: install them yourself, then run it again." >&2
    return 1
}
