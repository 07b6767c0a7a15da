#!/usr/bin/env bash
# One entry point for a new user and for CI.
#   ./project.sh play [game options]   set up, build, start the game in a window
#   ./project.sh test [--sanitize]     set up, build, run every test through CTest
#   ./project.sh test --arch arm64     the same cross-built for arm64, run under qemu-aarch64
#   ./project.sh setup                 only install the missing Debian packages
#   ./project.sh build [preset]        only build (presets: dev, release, asan, arm64)
set -euo pipefail
cd "$(dirname "$0")"

# setup [LIST...]: install what is missing of packages.txt and the other lists named.
setup() {
    local missing=() list pkg
    for list in packages.txt "$@"; do
        while read -r pkg; do
            [[ -z "$pkg" || "$pkg" == \#* ]] && continue
            dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
        done < "$list"
    done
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
    # The arm64 libraries are the same packages of another architecture (multiarch).
    if printf '%s\n' "${missing[@]}" | grep -q ':arm64$' && ! dpkg --print-foreign-architectures | grep -qx arm64; then
        "${sudo[@]}" dpkg --add-architecture arm64
    fi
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
    if [[ ${1:-dev} == arm64 ]]; then setup packages-arm64.txt; else setup; fi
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
    lists=()
    if [[ ${1:-} == --sanitize ]]; then
        preset=asan
        shift
    elif [[ ${1:-} == --arch ]]; then
        [[ ${2:-} == arm64 ]] || { echo "Only --arch arm64 is known" >&2; exit 2; }
        preset=arm64
        lists=(packages-arm64.txt)
        shift 2
    fi
    setup "${lists[@]}"
    build "$preset"
    ctest --preset "$preset" "$@"
    ;;
*)
    sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
