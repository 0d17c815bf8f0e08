#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# zodavavi-decode.exe under Wine against the Linux zodavavi-decode: the real exe,
# in a folder with a Japanese name beside the shipped lookup file, and the Linux
# program get the same arguments and standard input, and must give the same bytes
# on standard output and standard error and the same exit status, for every
# output format, a wrong VIN, the checker on the shipped file and on small files
# with planted problems, bad options and a missing lookup file.
# Usage: cli_test.sh LINUX_DECODE (WINDOWS_ZIP | WINDOWS_EXE LOOKUP_FILE), with
# WINEPREFIX set to a prefix whose wineserver runs (scripts/wine.sh).
set -euo pipefail
linux=$(realpath "$1")
shift
root=$(mktemp -d "${TMPDIR:-/tmp}/zodavavi-cli-test.XXXXXX")
trap 'rm -rf "$root"' EXIT
dir="$root/車検 フォルダ"
if [ $# -eq 1 ]; then
    # What a user unpacks: the zip's one folder, renamed.
    (cd "$root" && cmake -E tar xf "$(realpath "$1")")
    mv "$root"/zodavavi-*-win32 "$dir"
else
    mkdir "$dir"
    cp "$1" "$2" "$dir/"
fi
exe="$dir/zodavavi-decode.exe"
passed=0
failed=0
fail() {
    echo "FAILED: $*" >&2
    failed=$((failed + 1))
}
# Both programs read their default lookup file beside themselves: the same file.
if ! cmp -s "$(dirname "$linux")/zodavavi.ini" "$dir/zodavavi.ini"; then
    echo "FAILED: the Linux build's zodavavi.ini is not the one shipped for Windows" >&2
    exit 1
fi

# The first word of a getopt message is the program as started, which differs.
program_as_started='s/^.*zodavavi-decode\(\.exe\)\?: /zodavavi-decode: /'

# compare NAME STDIN_FILE ARGUMENT...: both programs, run from $root.
compare() {
    local name=$1 input=$2
    shift 2
    local status_linux=0 status_windows=0
    (cd "$root" && "$linux" "$@" <"$input" >linux.out 2>linux.err) || status_linux=$?
    (cd "$root" && wine "$exe" "$@" <"$input" >windows.out 2>windows.err) || status_windows=$?
    sed -i "$program_as_started" "$root/linux.err" "$root/windows.err"
    local ok=1
    if [ "$status_linux" != "$status_windows" ]; then
        fail "$name: exit status $status_windows on Windows, $status_linux on Linux"
        ok=0
    fi
    for stream in out err; do
        if ! cmp -s "$root/linux.$stream" "$root/windows.$stream"; then
            fail "$name: standard $stream differs (Linux, then Windows):"
            diff <(od -c "$root/linux.$stream") <(od -c "$root/windows.$stream") | head -n 20 >&2 || true
            ok=0
        fi
    done
    [ "$ok" = 1 ] && passed=$((passed + 1))
    last_status=$status_linux
}
# expect_status NAME STATUS: what the last comparison's programs both exited with.
expect_status() {
    if [ "$last_status" != "$2" ]; then
        fail "$1: exit status $last_status, expected $2"
    fi
}

none=/dev/null
car=1G1JS52MXW8904713
truck=2GCEK19T1X1234567
wrong=1G1JS52M0W8904713
printf ' %s\r\n\r\n\t%s \r\n%s\n\n1g1js52mxw8904713\n' "$car" "$wrong" "$truck" >"$root/vins.txt"

compare "text, one VIN" $none $car
expect_status "text, one VIN" 0
compare "text, lower case" $none 1g1js52mxw8904713
compare "text with CR LF" $none --crlf $truck
compare "text, a wrong VIN" $none $wrong
expect_status "text, a wrong VIN" 1
compare "text, a wrong VIN of 20 characters" $none --format=text 1G1JS52MXW8904713XYZ
for format in tsv csv json; do
    compare "$format, arguments" $none --format=$format $car $wrong $truck
    expect_status "$format, arguments" 1
    compare "$format, standard input with CR LF and blanks" "$root/vins.txt" -f $format
    compare "$format, CR LF" $none --crlf --format $format $car $truck
done
compare "tsv, the default for standard input" "$root/vins.txt"
# Through pipes both ways, not files.
"$linux" -f json <"$root/vins.txt" >"$root/linux.out" || true
{ wine "$exe" -f json < <(cat "$root/vins.txt") || true; } | cat >"$root/windows.out"
if cmp -s "$root/linux.out" "$root/windows.out"; then
    passed=$((passed + 1))
else
    fail "json through pipes differs"
fi
compare "the lookup file by a Japanese path" $none --lookup "車検 フォルダ/zodavavi.ini" $car
expect_status "the lookup file by a Japanese path" 0
compare "a missing lookup file" $none --lookup "無い.ini" $car
expect_status "a missing lookup file" 2

compare "the checker on the shipped file" $none --check-lookup "車検 フォルダ/zodavavi.ini"
expect_status "the checker on the shipped file" 0
# Its default: the file beside the program, named by its whole path.
status=0
(cd "$root" && wine "$exe" --check-lookup >windows.out 2>windows.err) || status=$?
shown=$(winepath -w "$dir/zodavavi.ini")
if [ "$status" = 0 ] &&
    [[ "$(cat "$root/windows.out")" == "$shown:1: note: read as CP932 (no byte-order mark, and line "*" is not valid UTF-8)" ]]; then
    passed=$((passed + 1))
else
    fail "the checker's default file: status $status, output $(cat "$root/windows.out" "$root/windows.err")"
fi

# Small lookup files with planted problems, one in UTF-8, one in code page 932.
{
    printf '; 注記と正しいセクション\n'
    printf '[1]\n1=アメリカ合衆国\n1=もう一度\nAB=二文字\nI=文字 I\na=小文字\n'
    printf '[Coutry]\n1=綴り違い\n[1]\n2=重複\n[10]\nU=年なし\n'
    printf '[8B_1 10=RSTVWI]\n[45 3=C]\n[45 3=1 10=W]\nJS=%s\n' "$(printf 'ア%.0s' $(seq 520))"
    printf 'JS イコールなし\n[2\n[2]\nG=GM \xE2\x91\xA0 \xF0\x9F\x98\x80\n'
} >"$dir/問題 UTF-8.ini"
{
    printf '[1]\r\n1=アメリカ合衆国\r\n1=もう一度\r\n[Coutry]\r\n1=綴り違い\r\n[10]\r\nZ=年なし\r\n'
    printf '[45]\r\nJS=%s\r\n[11 1=2 3=CKTN 10=RSTV]\r\n1=オシャワ\r\n[11 1=2  3=C]\r\n' "$(printf 'ア%.0s' $(seq 515))"
} | iconv -f UTF-8 -t CP932 >"$dir/問題 CP932.ini"
compare "the checker on planted problems" $none --check-lookup "車検 フォルダ/問題 UTF-8.ini" \
    "車検 フォルダ/問題 CP932.ini"
expect_status "the checker on planted problems" 1
# Both said the same; that it is each planted problem, the Linux tests show. Here:
# that each was found on its line.
found=$(sed -n 's/^車検 フォルダ\/問題 \([^:]*\):\([0-9]*\):.*/\1:\2/p' "$root/linux.out" | tr '\n' ' ')
planted="UTF-8.ini:1 UTF-8.ini:4 UTF-8.ini:5 UTF-8.ini:6 UTF-8.ini:7 UTF-8.ini:8 UTF-8.ini:10 UTF-8.ini:13 \
UTF-8.ini:14 UTF-8.ini:15 UTF-8.ini:17 UTF-8.ini:18 UTF-8.ini:19 UTF-8.ini:21 CP932.ini:1 CP932.ini:3 CP932.ini:4 \
CP932.ini:7 CP932.ini:9 CP932.ini:12 "
[ "$found" = "$planted" ] || fail "the checker found $found, not $planted"
compare "the checker on a missing file" $none --check-lookup "無い.ini"
expect_status "the checker on a missing file" 2

for bad in --bogus -x --format --crlf=yes --c --format=xml --lookup= "--check-lookup --crlf"; do
    # shellcheck disable=SC2086 # the last one is two arguments
    compare "bad options: $bad" $none $bad
    expect_status "bad options: $bad" 2
done
compare "--help" $none --help
compare "--version" $none --version
expect_status "--version" 0

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
