# Helpers for building the Windows program for its two architectures, x86
# (i686) and x64 (x86_64), and running it under Wine; sourced after lib.sh.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

# The architectures, one line each: its name, mingw-w64's triplet (the
# prefix of its tools: objdump, windres, ...), the machine field of its PE
# file header, its build folder, and the Debian packages of its cross
# compiler and of its binutils (objdump alone needs only these).
windows_arch_table=(
    "x86 i686-w64-mingw32 014c windows-x86 g++-mingw-w64-i686-posix binutils-mingw-w64-i686"
    "x64 x86_64-w64-mingw32 8664 windows g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64"
)
WINDOWS_ARCHS=()
for _line in "${windows_arch_table[@]}"; do WINDOWS_ARCHS+=("${_line%% *}"); done
unset _line

# The line of the table whose field N (0 the name, 2 the PE machine) is
# VALUE: windows_arch_line N VALUE. Fails when no line has it.
windows_arch_line() {
    local line fields
    for line in "${windows_arch_table[@]}"; do
        read -r -a fields <<<"$line"
        if [ "${fields[$1]}" = "$2" ]; then
            echo "$line"
            return 0
        fi
    done
    return 1
}

# The fields of ARCH's line from the Nth on (1 is the triplet):
# windows_arch_fields ARCH N [COUNT]. Fails for an unknown architecture.
windows_arch_fields() {
    local line fields
    line=$(windows_arch_line 0 "$1") || {
        echo "unknown Windows architecture: $1 (${WINDOWS_ARCHS[*]})" >&2
        return 2
    }
    read -r -a fields <<<"$line"
    echo "${fields[@]:$2:${3:-${#fields[@]}}}"
}
windows_arch_triplet() { windows_arch_fields "$1" 1 1; }
windows_arch_packages() { windows_arch_fields "$1" 4; }
windows_arch_binutils() { windows_arch_fields "$1" 5 1; }

# The architecture whose PE machine field is MACHINE (4 hex digits).
windows_arch_of_machine() {
    local line
    line=$(windows_arch_line 2 "$1") || return 1
    echo "${line%% *}"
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

# Debian's 32-bit Wine is an i386 package: that architecture is added once.
# ensure_packages then fetches the package lists, its own among them, before
# it installs.
ensure_i386_architecture() {
    dpkg --print-foreign-architectures | grep -qx i386 && return 0
    echo "Adding the i386 package architecture (32-bit Wine)"
    dpkg --add-architecture i386
}

# What building ARCH... and running its programs under Wine needs: the build
# tools, Wine with its display, font and locales and, for x86, 32-bit Wine
# (wine32:i386).
ensure_windows_tools() {
    local arch
    ensure_windows_build_tools "$@"
    ensure_packages "${wine_packages[@]}"
    for arch in "$@"; do
        if [ "$arch" = x86 ]; then
            ensure_i386_architecture
            ensure_packages wine32:i386
        fi
    done
    # Wine shows the Chinese texts only with the zh_CN.UTF-8 locale present;
    # en_US.UTF-8 runs a program with a Western code page (wine-emulator.sh
    # --locale).
    local locale missing=0
    for locale in zh_CN en_US; do
        locale -a 2>/dev/null | grep -qi "^$locale\.utf-\?8\$" && continue
        sed -i "s/^# *$locale.UTF-8 UTF-8/$locale.UTF-8 UTF-8/" /etc/locale.gen
        grep -q "^$locale.UTF-8 UTF-8" /etc/locale.gen || echo "$locale.UTF-8 UTF-8" >>/etc/locale.gen
        missing=1
    done
    if [ $missing -eq 1 ]; then locale-gen >/dev/null; fi
}

# Whether this machine runs 32-bit x86 code, which Wine needs for an x86
# program; call it after ensure_windows_tools x86. Returns 0 when it does;
# 2, with the reason on standard output, when the kernel refuses to start
# the 32-bit loader at all (a kernel without a 32-bit user mode: "Exec format
# error", exit status 126); 1, with what went wrong, when 32-bit Wine is
# there and fails otherwise, which is a fault to fix, not a reason to skip.
probe_32bit_wine() {
    local output status=0
    output=$("$WINE_BIN/wine" --version 2>&1) || status=$?
    [ $status -eq 0 ] && return 0
    if [ $status -eq 126 ] && grep -q 'Exec format error' <<<"$output"; then
        echo "this machine's kernel runs no 32-bit x86 code: $WINE_BIN/wine fails with \"Exec format error\""
        return 2
    fi
    echo "32-bit Wine fails (exit status $status): $output"
    return 1
}

# Wine runs as "nobody" when we are root, so the test programs must sit where
# that user can reach them: inside the checkout when it can, else in a folder
# of their own under /var/tmp (a checkout below /root, say).
windows_builds_dir() {
    if [ "$(id -u)" -ne 0 ] || setpriv --reuid=nobody --regid=nogroup --clear-groups \
        test -x "$ROOT" 2>/dev/null; then
        echo "$ROOT/build"
    else
        echo "/var/tmp/torvane-$(printf '%s' "$ROOT" | md5sum | cut -c1-12)"
    fi
}

# The build tree of one architecture of this checkout.
windows_arch_build_dir() {
    local folder
    folder=$(windows_arch_fields "$1" 3 1) || return 2
    echo "$(windows_builds_dir)/$folder"
}

# Configures (once) and builds a Release tree of one architecture from a
# source folder: build_windows_tree SOURCE DIR ARCH [cmake --build args]
build_windows_tree() {
    local source=$1 dir=$2 arch=$3
    shift 3
    windows_arch_triplet "$arch" >/dev/null || return 2
    build_tree --source "$source" "$dir" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64.cmake" -DTORVANE_ARCH="$arch" -- "$@"
}

# Builds this checkout's tree of one architecture:
#   build_windows_arch ARCH [cmake --build args, e.g. --target Torvane]
build_windows_arch() {
    local arch=$1 dir
    shift
    dir=$(windows_arch_build_dir "$arch") || return 2
    build_windows_tree "$ROOT" "$dir" "$arch" "$@"
}
