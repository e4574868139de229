# Helpers for the Windows build under Wine; sourced after lib.sh.
source "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"

# What the cross build and Wine need on a fresh Debian 12.
windows_packages=(cmake ninja-build python3 googletest
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    wine wine64 xvfb xauth imagemagick locales fonts-wqy-microhei
    libxrender1 libxrandr2 libxi6 libxcursor1 libxfixes3 libxinerama1 libxcomposite1 libxext6 libfreetype6)

ensure_windows_tools() {
    ensure_packages "${windows_packages[@]}"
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

# Wine runs as "nobody" when we are root, so the test programs must sit where
# that user can reach them: inside the checkout when it can, else in a folder
# of their own under /var/tmp (a checkout below /root, say).
windows_build_dir() {
    if [ "$(id -u)" -ne 0 ] || setpriv --reuid=nobody --regid=nogroup --clear-groups \
        test -x "$ROOT" 2>/dev/null; then
        echo "$ROOT/build/windows"
    else
        echo "/var/tmp/torvane-$(printf '%s' "$ROOT" | md5sum | cut -c1-12)/windows"
    fi
}
WINDOWS_BUILD=$(windows_build_dir)

build_windows() {
    cmake -S "$ROOT" -B "$WINDOWS_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" >/dev/null
    cmake --build "$WINDOWS_BUILD" -j "${TORVANE_JOBS:-$(nproc)}" "$@"
}
