#!/usr/bin/env bash
# The import check against altered copies of the allowed list: it fails, and
# names exactly the import, when the list lacks one; DLL names match in any
# case, function names only exactly.
#
#   check-imports-fails.sh CHECK_SCRIPT ALLOWED_LIST EXE
set -uo pipefail
check=$1 allowed=$2 exe=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# An import every build has: the main window needs it.
import='USER32.dll!CreateWindowExW'
grep -qxF "$import" "$allowed" || {
    echo "FAIL: $import is not on $allowed"
    exit 1
}

failures=0
# case  edit of the list (sed)  expected exit  expected unlisted imports
cases=(
    "one import missing|/^USER32\.dll!CreateWindowExW\$/d|1|user32.dll!CreateWindowExW"
    "DLL names upper case|s/^[^#!]*!/\U&/|0|"
    "function name in other case|s/^USER32\.dll!CreateWindowExW\$/USER32.dll!createwindowexw/|1|user32.dll!CreateWindowExW"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name edit expected_status expected_unlisted <<<"$entry"
    sed "$edit" "$allowed" >"$work/list"
    output=$(bash "$check" --allowed "$work/list" "$exe" 2>&1)
    status=$?
    unlisted=$(sed -n 's/^  //p' <<<"$output")
    if [ "$status" -ne "$expected_status" ] || [ "$unlisted" != "$expected_unlisted" ]; then
        echo "FAIL: $name: exit $status (expected $expected_status), unlisted [$unlisted] (expected [$expected_unlisted])"
        echo "$output"
        failures=$((failures + 1))
    else
        echo "ok: $name: exit $status${unlisted:+, names $unlisted}"
    fi
done
[ $failures -eq 0 ]
