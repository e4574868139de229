# Helpers for the web page (web/); sourced after lib.sh.

# The core compiled to WebAssembly by Debian's clang with the WASI libc++,
# and node with npm to build the page around it: Debian 12's own Node 18
# and npm 9 are enough, and so is any later one.
web_build_packages=(cmake ninja-build g++ nodejs
    clang-22 lld-22 libc++-22-dev-wasm32 libc++abi-22-dev-wasm32 libclang-rt-22-dev-wasm32 wasi-libc)
# The page's tests: the three browser engines (WebKitGTK on a virtual
# display), the Chinese font, Python's zipfile and iconv (libc-bin), and
# wabt's validator for the modules.
web_test_packages=(python3 libc-bin wabt xvfb xauth fonts-wqy-microhei
    chromium firefox-esr libvpx7 webkit2gtk-driver)
kMinimumNodeMajor=18

WEB_BUILD=$ROOT/build/web
WEB_PAGE=$WEB_BUILD/web/Torvane.html

ensure_web_build_tools() {
    ensure_packages "${web_build_packages[@]}"
    command -v npm >/dev/null || ensure_packages npm
    local major
    major=$(node -p 'process.versions.node.split(".")[0]')
    if [ "$major" -lt $kMinimumNodeMajor ]; then
        echo "web: node $(node --version) is too old; the page's build and tests need Node $kMinimumNodeMajor or later" >&2
        return 1
    fi
}

# Headless Chromium with the Chinese font: the pictures of the page and its
# figures.
ensure_chromium() {
    ensure_web_build_tools
    ensure_packages chromium fonts-wqy-microhei
}

ensure_web_test_tools() {
    ensure_web_build_tools
    ensure_packages "${web_test_packages[@]}"
}

# Configures (once) and builds build/web: the page, the tests' native
# reference tool and their npm packages, or the targets given (--target
# web_page, web_floor_page, web_test_packages).
build_web() {
    build_tree "$WEB_BUILD" -DCMAKE_BUILD_TYPE=Release -DTORVANE_WEB=ON -- "$@"
}

# Puts the page into a release as FILE, with the commit's time STAMP
# (seconds since the epoch): release_web_page FILE STAMP. Installs only
# what the page is built from, none of the tests' packages.
release_web_page() {
    local file=$1 stamp=$2
    ensure_web_build_tools
    build_web --target web_page >/dev/null
    install -m 0644 "$WEB_PAGE" "$file"
    touch -d "@$stamp" "$file"
}

# Debian 12's own Node and npm, as a fresh Debian 12 installs them (the
# newer Node of another source may be apt's candidate here, hence the
# versions), unpacked under build/ without installing anything: nodejs
# 18.20.4 with libnode108 and the builtins it loads from /usr/share/nodejs,
# and npm 9.2.0 with the node-* and libjs-* packages it is made of.
DEBIAN_NODE=$ROOT/build/debian-node
debian_node_version=18.20.4+dfsg-1~deb12u3
debian_npm_version=9.2.0~ds1-1

# Fetches (apt-get download) and unpacks (dpkg -x) them into
# $DEBIAN_NODE/root, once.
unpack_debian_node() {
    local root=$DEBIAN_NODE/root debs=$DEBIAN_NODE/debs
    [ -f "$root/unpacked" ] && [ "$(cat "$root/unpacked")" = "$debian_node_version $debian_npm_version" ] &&
        return 0
    if ! apt-cache show "nodejs=$debian_node_version" "npm=$debian_npm_version" >/dev/null 2>&1; then
        apt_get_when_free $(($(date +%s) + ${TORVANE_PACKAGE_LOCK_WAIT:-1800})) update -qq
    fi
    local packages
    packages=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
        --no-replaces --no-enhances "npm=$debian_npm_version" | grep -E '^(node|libjs)-' | sort -u)
    rm -rf "$debs" "$root"
    mkdir -p "$debs" "$root"
    echo "Fetching Debian 12's nodejs $debian_node_version and npm $debian_npm_version ($(wc -w <<<"$packages") more packages) into $debs"
    # apt-get download drops privileges where it can write as its own user.
    chmod 0777 "$debs"
    (cd "$debs" && apt-get download -qq "nodejs=$debian_node_version" "libnode108=$debian_node_version" \
        "npm=$debian_npm_version" node-acorn node-cjs-module-lexer node-undici $packages)
    local deb
    for deb in "$debs"/*.deb; do dpkg -x "$deb" "$root"; done
    rm -rf "$debs"
    echo "$debian_node_version $debian_npm_version" >"$root/unpacked"
}

# Runs COMMAND with Debian 12's Node and npm first on PATH. That node loads
# builtins from /usr/share/nodejs, which a private mount namespace provides:
# the unpacked /usr/share laid over the machine's for COMMAND alone.
with_debian_node() {
    local root=$DEBIAN_NODE/root libnode namespace=(unshare --mount --propagation private)
    libnode=$(find "$root/usr/lib" -name 'libnode.so.*' -print -quit)
    [ "$(id -u)" -eq 0 ] || namespace=(unshare --user --map-root-user --mount --propagation private)
    "${namespace[@]}" bash -c '
        mount -t overlay debian-node -o lowerdir="$0/usr/share:/usr/share" /usr/share || exit 1
        export PATH="$0/usr/bin:$PATH" LD_LIBRARY_PATH="$1"
        shift
        exec "$@"' "$root" "$(dirname "$libnode")" "$@"
}
