#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The NSIS installer under Wine, run silently as a user would from a script: a
# per-user install with its Start-menu entry and uninstall entry, an upgrade over
# an unedited lookup file (replaced) and over an edited one (kept, the new one put
# beside it), and the uninstaller (the program goes, an edited lookup file stays).
# Usage: installer_test.sh SETUP_EXE SHIPPED_LOOKUP_FILE, with WINEPREFIX set.
set -euo pipefail
setup=$1
shipped=$2
# The installer's own choice of folder: the user's programs folder.
local_app_data=$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')
dir_win="$local_app_data\\Programs\\VIN Zodavavi"
dir=$(winepath -u "$dir_win" 2>/dev/null)
root=$dir
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VinZodavavi'
passed=0
check() { # description command...
    local what=$1
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        echo "FAILED: $what" >&2
        echo "0 passed, 1 failed"
        exit 1
    fi
}
install() { wine "$setup" /S >/dev/null 2>&1; }
start_menu_entry() { find "$WINEPREFIX/drive_c/users" -path '*/Programs/VIN Zodavavi/VIN Zodavavi.lnk' | head -n 1; }
registered() { wine reg query "$uninstall_key" /v DisplayVersion 2>/dev/null | grep -q '1\.1\.0\.0'; }
unregistered() { ! wine reg query "$uninstall_key" >/dev/null 2>&1; }

rm -rf "$root"
install
for file in zodavavi.exe zodavavi-decode.exe zodavavi.ini README.txt uninstall.exe; do
    check "$file is installed" test -f "$dir/$file"
done
check "the shipped lookup file is installed as it is" cmp -s "$dir/zodavavi.ini" "$shipped"
check "zodavavi-decode.exe finds it beside itself" wine "$dir/zodavavi-decode.exe" --check-lookup >/dev/null 2>&1
check "a Start-menu entry" test -n "$(start_menu_entry)"
check "an uninstall entry of the user with the version" registered

install
check "an upgrade replaces an unedited lookup file" cmp -s "$dir/zodavavi.ini" "$shipped"
check "and puts nothing beside it" test ! -e "$dir/zodavavi.ini.new"

printf '[1]\r\n1=edited\r\n' >"$dir/zodavavi.ini"
install
check "an upgrade keeps an edited lookup file" grep -q edited "$dir/zodavavi.ini"
check "and puts the new one beside it" cmp -s "$dir/zodavavi.ini.new" "$shipped"

# The uninstaller runs on from a copy of itself in the temporary folder, so the
# command returns before it has finished. Its last step deletes the program's
# own registry key: it has finished when that key is gone. (uninstall.exe goes
# earlier, before the folder, the Start-menu entry and the uninstall entry.)
state_key='HKCU\Software\VIN Zodavavi'
uninstall() {
    wine "$dir/uninstall.exe" /S >/dev/null 2>&1
    for _ in $(seq 300); do
        if [ ! -e "$dir/uninstall.exe" ] && ! wine reg query "$state_key" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.2
    done
    echo "FAILED: the uninstaller did not finish within a minute" >&2
    echo "0 passed, 1 failed"
    exit 1
}

uninstall
check "the uninstaller removes the program" test ! -e "$dir/zodavavi.exe"
check "and the command-line program" test ! -e "$dir/zodavavi-decode.exe"
check "and the new lookup file it put there" test ! -e "$dir/zodavavi.ini.new"
check "but not the edited lookup file" grep -q edited "$dir/zodavavi.ini"
check "and removes the Start-menu entry" test -z "$(start_menu_entry)"
check "and the uninstall entry" unregistered

rm -rf "$root"
install
uninstall
check "an unedited lookup file goes with the program, and so does the folder" test ! -e "$dir"
echo "$passed passed, 0 failed"
