# Helpers for the web page (web/); sourced after lib.sh.

# The core compiled to WebAssembly by Debian's clang with the WASI libc++,
# and node with npm to build the page around it.
web_build_packages=(cmake ninja-build g++ nodejs
    clang-22 lld-22 libc++-22-dev-wasm32 libc++abi-22-dev-wasm32 libclang-rt-22-dev-wasm32 wasi-libc)
# The page's tests: the three browser engines (WebKitGTK on a virtual
# display), the Chinese font, Python's zipfile and iconv (libc-bin).
web_test_packages=(python3 libc-bin xvfb xauth fonts-wqy-microhei
    chromium firefox-esr libvpx7 webkit2gtk-driver)

WEB_BUILD=$ROOT/build/web
WEB_PAGE=$WEB_BUILD/web/Torvane.html

ensure_web_build_tools() {
    ensure_packages "${web_build_packages[@]}"
    command -v npm >/dev/null || ensure_packages npm
    local major
    major=$(node -p 'process.versions.node.split(".")[0]')
    if [ "$major" -lt 20 ]; then
        echo "web: node $(node --version) is too old; the page's build and tests need Node 20 or later" >&2
        return 1
    fi
}

ensure_web_test_tools() {
    ensure_web_build_tools
    ensure_packages "${web_test_packages[@]}"
}

# Configures (once) and builds build/web: the page and the tests' native
# reference tool, or the targets given (--target web_page, web_floor_page).
build_web() {
    build_tree "$WEB_BUILD" -DCMAKE_BUILD_TYPE=Release -DTORVANE_WEB=ON -- "$@"
}

# Puts the page into a release as FILE, with the commit's time STAMP
# (seconds since the epoch): release_web_page FILE STAMP
release_web_page() {
    local file=$1 stamp=$2
    ensure_web_build_tools
    build_web --target web_page >/dev/null
    install -m 0644 "$WEB_PAGE" "$file"
    touch -d "@$stamp" "$file"
}
