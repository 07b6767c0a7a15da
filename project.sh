#!/usr/bin/env bash
# One entry point for a new user and for CI.
#   ./project.sh play [game options]   set up, build, start the game in a window
#   ./project.sh test [--sanitize]     set up, build, run every test through CTest
#   ./project.sh setup                 only install the missing Debian packages
#   ./project.sh build [preset]        only build (presets: dev, release, asan)
set -euo pipefail
cd "$(dirname "$0")"

setup() {
    local missing=()
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done < packages.txt
    [[ ${#missing[@]} -eq 0 ]] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "These Debian packages are missing and I cannot install them (not root, no sudo):" >&2
            printf '  %s\n' "${missing[@]}" >&2
            exit 1
        fi
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q || true
    if ! "${sudo[@]}" apt-get install -y -q "${missing[@]}"; then
        echo "apt-get could not install: ${missing[*]}" >&2
        exit 1
    fi
}

# build PRESET [TARGET...]: every target when none is named.
build() {
    local preset=$1
    shift
    local targets=()
    [[ $# -gt 0 ]] && targets=(--target "$@")
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" "${targets[@]}"
}

cmd=${1:-}
[[ $# -gt 0 ]] && shift
case "$cmd" in
setup)
    setup
    ;;
build)
    setup
    build "${1:-dev}"
    ;;
play)
    setup
    # Only what playing needs: the game and its resources (the tests wait for `test`).
    build release selvarine
    exec build/release/platforms/desktop/selvarine "$@"
    ;;
test)
    preset=dev
    if [[ ${1:-} == --sanitize ]]; then preset=asan; shift; fi
    setup
    build "$preset"
    ctest --preset "$preset" "$@"
    ;;
*)
    sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
