# Helpers for the two Windows architectures, x86 (i686) and x64 (x86_64);
# sourced after lib.sh. Brings in windows-lib.sh when the caller has not.
declare -F ensure_windows_tools >/dev/null ||
    source "$(dirname "${BASH_SOURCE[0]}")/windows-lib.sh"

WINDOWS_ARCHS=(x86 x64)

# The cross compiler and binutils of each architecture.
windows_arch_packages() {
    case $1 in
    x64) echo g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 ;;
    x86) echo g++-mingw-w64-i686-posix binutils-mingw-w64-i686 ;;
    *)
        echo "unknown Windows architecture: $1 (x86 or x64)" >&2
        return 2
        ;;
    esac
}

# mingw-w64's prefix of each architecture's tools (objdump, windres, ...).
windows_arch_triplet() {
    case $1 in
    x64) echo x86_64-w64-mingw32 ;;
    x86) echo i686-w64-mingw32 ;;
    *)
        echo "unknown Windows architecture: $1 (x86 or x64)" >&2
        return 2
        ;;
    esac
}

# Debian's 32-bit Wine is an i386 package: that architecture is added once.
# ensure_packages then fetches the package lists, its own among them, before
# it installs.
ensure_i386_architecture() {
    dpkg --print-foreign-architectures | grep -qx i386 && return 0
    echo "Adding the i386 package architecture (32-bit Wine)"
    dpkg --add-architecture i386
}

# What building ARCH... needs: the cross compilers, CMake and Ninja.
ensure_windows_build_tools() {
    local arch names more packages=(cmake ninja-build)
    for arch in "$@"; do
        names=$(windows_arch_packages "$arch") || return 2
        read -r -a more <<<"$names"
        packages+=("${more[@]}")
    done
    ensure_packages "${packages[@]}"
}

# What building ARCH... and running its tests under Wine needs: the above,
# Wine, its display and locales (windows-lib.sh) and, for x86, 32-bit Wine
# (wine32:i386). A prefix booted before 32-bit Wine was there cannot start
# x86 programs: each architecture's tests boot their own.
ensure_windows_arch_tools() {
    local arch
    ensure_windows_tools
    ensure_windows_build_tools "$@"
    for arch in "$@"; do
        if [ "$arch" = x86 ]; then
            ensure_i386_architecture
            ensure_packages wine32:i386
        fi
    done
}

# True when this machine runs 32-bit x86 code, which Wine needs for an x86
# program. Some kernels have no 32-bit user mode (a virtual machine that
# leaves it out): there the 32-bit loader itself cannot start. Call it after
# ensure_windows_arch_tools x86.
runs_32bit_programs() {
    [ -x "$WINE_BIN/wine" ] && "$WINE_BIN/wine" --version >/dev/null 2>&1
}

# The build tree of one architecture. x64 keeps the tree the other scripts
# use (WINDOWS_BUILD); x86 sits beside it, so it too is where the Wine user
# can reach it (windows_build_dir).
windows_arch_build_dir() {
    case $1 in
    x64) echo "$WINDOWS_BUILD" ;;
    x86) echo "$(dirname "$WINDOWS_BUILD")/windows-x86" ;;
    *)
        echo "unknown Windows architecture: $1 (x86 or x64)" >&2
        return 2
        ;;
    esac
}

# Configures (once) and builds a Release tree of one architecture from a
# source folder: build_windows_tree SOURCE DIR ARCH [cmake --build args]
# TORVANE_JOBS caps the parallel compiles (default: one per CPU).
build_windows_tree() {
    local source=$1 dir=$2 arch=$3
    shift 3
    windows_arch_triplet "$arch" >/dev/null || return 2
    cmake -S "$source" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64.cmake" -DTORVANE_ARCH="$arch" >/dev/null
    cmake --build "$dir" -j "${TORVANE_JOBS:-$(nproc)}" "$@"
}

# Builds this checkout's tree of one architecture:
#   build_windows_arch ARCH [cmake --build args, e.g. --target Torvane]
build_windows_arch() {
    local arch=$1 dir
    shift
    dir=$(windows_arch_build_dir "$arch") || return 2
    build_windows_tree "$ROOT" "$dir" "$arch" "$@"
}
