# Shared helpers of the project's scripts; sourced, not run.
#
# The helper files, and which sources which:
#   lib.sh          first in every script but wine-emulator.sh: ROOT, the
#                   package installer, builds, a copy of the checkout, the
#                   version
#   web-lib.sh      after lib.sh, for the web page: its tools, its build,
#                   Debian 12's own Node
#   windows-lib.sh  after lib.sh, for the Windows program: its architectures
#                   (one table), tools and builds; sources wine-env.sh
#   wine-env.sh     the environment of every Windows program under Wine
#                   (as_wine_user), for run.sh and wine-emulator.sh
#   wine-prefix.sh  a test prefix and its display settings; sourced by
#                   wine-emulator.sh, the one runner of Windows programs for
#                   the tests, screenshots and benchmarks
# and the scripts they run: virtual-display.sh starts Xvfb (for Wine and for
# WebKitGTK), check-imports.sh reads a program's imports.

# The top of the checkout, whichever folder the script was started from.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# The package manager's locks, which another apt-get or dpkg (a desktop's
# daily upgrade, say) holds while it runs: dpkg's, and apt's on its package
# lists and its downloads. TORVANE_PACKAGE_LOCKS replaces them (paths
# separated by colons) for the tests of the waiting.
package_locks() {
    local IFS=:
    printf '%s\n' ${TORVANE_PACKAGE_LOCKS:-/var/lib/dpkg/lock-frontend:/var/lib/dpkg/lock:/var/lib/apt/lists/lock:/var/cache/apt/archives/lock}
}

# The process holding an fcntl lock on FILE, as "process PID (NAME)", from
# the kernel's table of locks; nothing while no process holds one.
lock_holder() {
    local dev inode key pid name
    read -r dev inode < <(stat -c '%d %i' "$1" 2>/dev/null) || return 0
    # /proc/locks names a file MAJOR:MINOR:INODE, the device in hex; a line
    # with "->" is a process waiting for the lock, not holding it.
    key=$(printf '%02x:%02x:%d' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) "$inode")
    pid=$(awk -v key="$key" '$2 != "->" && $6 == key { print $5; exit }' /proc/locks 2>/dev/null)
    [ -n "$pid" ] || return 0
    name=$(cat "/proc/$pid/comm" 2>/dev/null) || true
    echo "process $pid${name:+ ($name)}"
}

# The first of the package manager's locks a process holds, as
# "LOCK, held by process PID (NAME)"; nothing when none is held.
held_package_lock() {
    local lock holder
    while IFS= read -r lock; do
        holder=$(lock_holder "$lock")
        if [ -n "$holder" ]; then
            echo "$lock, held by $holder"
            return 0
        fi
    done < <(package_locks)
}

# Waits until none of the package manager's locks is held, saying on
# standard error what it waits for, until DEADLINE (seconds since the epoch): then fails, naming
# the lock and its holder.
wait_for_package_locks() {
    local deadline=$1 held said= last_said=0 now
    while held=$(held_package_lock) && [ -n "$held" ]; do
        now=$(date +%s)
        if [ "$now" -ge "$deadline" ]; then
            echo "Gave up waiting for the package manager: $held." >&2
            echo "Run this again once it is done (TORVANE_PACKAGE_LOCK_WAIT sets the wait, in seconds)." >&2
            return 1
        fi
        if [ "$held" != "$said" ] || [ $((now - last_said)) -ge 60 ]; then
            echo "Waiting for the package manager, at most $((deadline - now)) s more: $held" >&2
            said=$held
            last_said=$now
        fi
        sleep 1
    done
}

# apt-get ARGS once no other package manager runs. DPkg::Lock::Timeout lets
# apt wait for dpkg's locks itself should another one take them first; apt
# does not wait for its lists lock, so a run that fails while a lock is held
# waits and tries again.
apt_get_when_free() {
    local deadline=$1 status
    shift
    while :; do
        wait_for_package_locks "$deadline" || return 1
        status=0
        apt-get -o DPkg::Lock::Timeout=$((deadline > $(date +%s) ? deadline - $(date +%s) : 0)) "$@" ||
            status=$?
        [ $status -ne 0 ] || return 0
        [ -n "$(held_package_lock)" ] || return $status
    done
}

# Installs the Debian packages that are not installed yet. Idempotent: a
# machine that has them all asks no package server. While another package
# manager runs it waits, up to TORVANE_PACKAGE_LOCK_WAIT seconds (1800).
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
    local deadline=$(($(date +%s) + ${TORVANE_PACKAGE_LOCK_WAIT:-1800}))
    apt_get_when_free "$deadline" update -qq || return 1
    apt_get_when_free "$deadline" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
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

# Copies the checkout as it is now into each FOLDER: the files git knows and
# the new ones it does not ignore (uncommitted edits come along), all from
# one snapshot, so that edits made meanwhile cannot tell the copies apart.
copy_checkout() {
    local snapshot folder
    snapshot=$(mktemp)
    (cd "$ROOT" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            # A tracked file deleted in the work tree is not part of it.
            if [ -e "$file" ]; then printf '%s\0' "$file"; fi
        done | tar --null -T - -cf -) >"$snapshot"
    for folder in "$@"; do
        mkdir -p "$folder"
        tar -xf "$snapshot" -C "$folder"
    done
    rm -f "$snapshot"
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
