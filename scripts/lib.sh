# Shared helpers of the project's scripts; sourced, not run.

# The top of the checkout, whichever folder the script was started from.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs the Debian packages that are not installed yet. Idempotent: a
# machine that has them all asks no package server.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Configures (once) and builds one build tree of this checkout, or of the
# sources named with --source:
#   build_tree [--source DIR] BUILD_DIR [CONFIGURE ARGS...] [-- BUILD ARGS...]
# TORVANE_JOBS caps the parallel compiles (default: one per CPU).
build_tree() {
    local source=$ROOT
    if [ "$1" = --source ]; then
        source=$2
        shift 2
    fi
    local dir=$1
    shift
    local configure=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        configure+=("$1")
        shift
    done
    [ $# -eq 0 ] || shift
    cmake -S "$source" -B "$dir" -G Ninja ${configure[@]+"${configure[@]}"} >/dev/null
    cmake --build "$dir" -j "${TORVANE_JOBS:-$(nproc)}" "$@"
}

# The version of the program, from project() in CMakeLists.txt: the one place
# it is written.
project_version() {
    local version
    version=$(sed -n 's/^project(Torvane VERSION \([0-9.]*\).*/\1/p' "$ROOT/CMakeLists.txt")
    [ -n "$version" ] || {
        echo "no version in $ROOT/CMakeLists.txt" >&2
        return 1
    }
    echo "$version"
}
