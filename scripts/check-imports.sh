#!/usr/bin/env bash
# Checks that Windows executables import only functions on the allowed list,
# each of which Windows 7 SP1 has: a missing one would stop the program from
# starting there at all.
#
#   check-imports.sh [--allowed FILE] EXE...
#
# FILE (tests/release/allowed-imports.txt unless given) holds one
# DLL!function a line; DLL names match in any case, function names exactly;
# an import by ordinal is DLL!#N. Lines starting with # are comments. Each
# executable's import table is read with the objdump of its own architecture.
# Exits 1 naming every import that is not on the list.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/windows-lib.sh"
# One byte order for sort and comm.
export LC_ALL=C

usage() {
    sed -n '6p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

allowed=$ROOT/tests/release/allowed-imports.txt
if [ "${1:-}" = --allowed ]; then
    [ $# -ge 2 ] || usage
    allowed=$2
    shift 2
fi
[ $# -ge 1 ] || usage
[ -r "$allowed" ] || {
    echo "check-imports: cannot read $allowed" >&2
    exit 2
}

# The architecture of a PE file, from its file header's machine field.
pe_arch() {
    local exe=$1 offset machine
    [ "$(head -c 2 "$exe")" = MZ ] || return 1
    offset=$(od -An -tu4 -j60 -N4 "$exe" | tr -d ' ')
    [ "$(od -An -c -j"$offset" -N4 "$exe" | tr -d ' ')" = 'PE\0\0' ] || return 1
    machine=$(od -An -tx2 -j$((offset + 4)) -N2 "$exe" | tr -d ' ')
    windows_arch_of_machine "$machine"
}

# One DLL!function line per import (DLL in lower case), from objdump -p.
imports_of() {
    "$1-objdump" -p "$2" | awk '
        /^\tDLL Name: / { dll = tolower($3); listing = 0; next }
        dll != "" && /Hint\/Ord Member-Name/ { listing = 1; next }
        listing && NF == 0 { listing = 0; dll = ""; next }
        listing && NF >= 3 {
            name = ($3 == "<none>") ? "#" $2 : $3
            print dll "!" name
        }'
}

# The list in the same form: DLL in lower case, no comments or blank lines.
allowed_list=$(mktemp)
trap 'rm -f "$allowed_list"' EXIT
sed 's/\r$//; s/[[:space:]]*$//; /^[[:space:]]*\(#\|$\)/d' "$allowed" |
    awk -F'!' '{ print tolower($1) "!" $2 }' | sort -u >"$allowed_list"

failed=0
for exe in "$@"; do
    arch=$(pe_arch "$exe") || {
        echo "check-imports: $exe is not an x86 or x64 Windows executable" >&2
        failed=1
        continue
    }
    triplet=$(windows_arch_triplet "$arch")
    ensure_packages "$(windows_arch_binutils "$arch")"
    imports=$(imports_of "$triplet" "$exe" | sort -u)
    if [ -z "$imports" ]; then
        echo "check-imports: no import table read from $exe" >&2
        failed=1
        continue
    fi
    unlisted=$(comm -23 <(printf '%s\n' "$imports") "$allowed_list")
    count=$(printf '%s\n' "$imports" | wc -l)
    if [ -n "$unlisted" ]; then
        echo "$exe ($triplet): imports not on $(basename "$allowed"):"
        sed 's/^/  /' <<<"$unlisted"
        failed=1
    else
        echo "$exe ($triplet): all $count imports are allowed"
    fi
done
exit $failed
