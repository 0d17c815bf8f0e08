#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tests the Debian package as a packager and a user meet it:
#   - scripts/package.sh builds it, and lintian finds no error or warning;
#   - a second build in another folder gives the same bytes;
#   - in a throw-away root (dpkg --root, an empty admin folder): install, edit the
#     lookup file /etc/zodavavi/zodavavi.ini, reinstall, upgrade to a newer version
#     whose lookup file changed: the edit stays each time, dpkg leaves the new file
#     beside it as .dpkg-dist, and the installed program (started as the menu
#     entry starts it, through /usr/bin/zodavavi) and zodavavi-decode show the
#     edited value; purge leaves nothing behind.
# The throw-away root's absolute link /usr/lib/zodavavi/zodavavi.ini ->
# /etc/zodavavi/zodavavi.ini must reach the root's own /etc, so that part runs in
# a private mount namespace (a user namespace too when not root) where the root's
# /etc is laid over the machine's, which stays untouched.
set -euo pipefail
cd "$(dirname "$0")/.."

# The throw-away root's part, run inside the namespace: test-package.sh --in-root DEB
if [ "${1:-}" = --in-root ]; then
    deb=$2
    work=$(mktemp -d)
    root=$work/root
    app_pid=
    xvfb_pid=
    cleanup() {
        [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
        [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
        rm -rf "$work"
    }
    trap cleanup EXIT
    fail() { echo "FAILED: $*" >&2; exit 1; }

    mkdir -p "$root/etc" "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
    touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
    # The package's dependencies (Qt, fonts) are the machine's, not the root's.
    # Its output goes to a log, shown when dpkg fails. No terminal: an upgrade
    # keeps an edited conffile and leaves the new one beside it, as dpkg does
    # when asked to decide alone.
    dpkg_root() {
        dpkg --root="$root" --force-depends --force-confdef --force-confold "$@" </dev/null \
            >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg $*"; }
    }

    conffile=$root/etc/zodavavi/zodavavi.ini
    marker='Edited by the package test'

    # The program's absolute link is to reach the root's /etc/zodavavi: the root's
    # /etc is laid over the machine's (a read-only overlay, so that the folder
    # exists there), and the root's folder itself bound onto it, so that every
    # change dpkg makes shows at once. The namespace's end undoes both.
    # Where the machine allows no such mounts (a container without the right, a
    # chroot whose root is no mount point), the programs are not started through
    # the link: zodavavi-decode reads the conffile by its path instead, and the
    # link itself is checked by its target.
    through_link=1
    mount_root_etc() {
        if [ -n "${ZODAVAVI_NO_MOUNT_NAMESPACE:-}" ] ||
            ! { mount -t overlay overlay -o "lowerdir=$root/etc:/etc" /etc 2>/dev/null &&
                mount --bind "$root/etc/zodavavi" /etc/zodavavi; }; then
            through_link=
            echo "note: this machine lets the test lay no folder over /etc; the installed programs" \
                "are not started through the link, zodavavi-decode reads the conffile by its path"
        fi
    }

    # Starts the installed program as the desktop entry does, presses Test and
    # ToClipBoard, and prints the clipboard's text.
    source scripts/xvfb.sh
    start_xvfb 1024x768
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
    shown_text() {
        PATH=$root/usr/bin:$PATH zodavavi 2>/dev/null &
        app_pid=$!
        local window=
        for _ in $(seq 100); do
            window=$(xdotool search --onlyvisible --name "^Zubo's VIN Zodavavi\$" 2>/dev/null | head -n 1) &&
                [ -n "$window" ] && break
            sleep 0.1
        done
        [ -n "$window" ] || fail "the installed program's window did not appear"
        # Without a window manager the keyboard follows the pointer: rest it on the
        # window, Tab from the input field to Test and press it, then click
        # ToClipBoard (at 416,48 in the 498 x 417 form, 77 x 25).
        xdotool mousemove --window "$window" 5 5
        xdotool key Tab Tab Tab Tab space
        xdotool mousemove --window "$window" 454 60 click 1
        local text=
        for _ in $(seq 50); do
            text=$(xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null) && [ -n "$text" ] && break
            sleep 0.1
        done
        kill "$app_pid"
        wait "$app_pid" 2>/dev/null || true
        app_pid=
        printf '%s\n' "$text"
    }
    country_shown() { shown_text | tr -d '\r' | sed -n 's/^COUNTRY:[[:space:]]*//p'; }
    # The command-line decoder beside it reads the same file.
    country_decoded() {
        "$root/usr/bin/zodavavi-decode" 1G1JS52MXW8904713 | tr -d '\r' | sed -n 's/^COUNTRY:[[:space:]]*//p'
    }
    # What both programs show as the sample VIN's country, which must be $1.
    expect_country() {
        local shown
        if [ -z "$through_link" ]; then
            shown=$("$root/usr/bin/zodavavi-decode" --lookup "$conffile" 1G1JS52MXW8904713 | tr -d '\r' |
                sed -n 's/^COUNTRY:[[:space:]]*//p')
            [ "$shown" = "$1" ] || fail "$2: the conffile gives COUNTRY \"$shown\", not \"$1\""
            return
        fi
        shown=$(country_shown)
        [ "$shown" = "$1" ] || fail "$2: the installed program shows COUNTRY \"$shown\", not \"$1\""
        if [ -e "$root/usr/bin/zodavavi-decode" ]; then
            shown=$(country_decoded)
            [ "$shown" = "$1" ] || fail "$2: zodavavi-decode shows COUNTRY \"$shown\", not \"$1\""
        fi
    }

    echo "install"
    dpkg_root -i "$deb"
    [ "$(readlink "$root/usr/lib/zodavavi/zodavavi.ini")" = /etc/zodavavi/zodavavi.ini ] ||
        fail "/usr/lib/zodavavi/zodavavi.ini is not a link to /etc/zodavavi/zodavavi.ini"
    [ -f "$conffile" ] && [ ! -L "$conffile" ] || fail "no lookup file in /etc/zodavavi"
    grep -qx /etc/zodavavi/zodavavi.ini "$root/var/lib/dpkg/info/zodavavi.conffiles" ||
        fail "the lookup file is not a conffile"
    mount_root_etc
    expect_country "アメリカ合衆国" "installed"

    echo "edit the lookup file (the sample VIN's country)"
    # CP932 bytes are left as they are; only the line 1= of section [1] changes.
    LC_ALL=C awk -v marker="$marker" '
        /^\[/ { section = $0 }
        section == "[1]" && /^1=/ { sub(/=.*/, "=" marker) }
        { print }' "$conffile" >"$work/edited.ini"
    cat "$work/edited.ini" >"$conffile"
    expect_country "$marker" "edited"

    echo "reinstall"
    dpkg_root -i "$deb"
    grep -q "^1=$marker" "$conffile" || fail "a reinstall lost the edit"
    expect_country "$marker" "after a reinstall"

    echo "upgrade to a newer version with a changed lookup file"
    version=$(dpkg-deb -f "$deb" Version)
    dpkg-deb -R "$deb" "$work/newer"
    sed -i "s/^Version: .*/Version: $version+1/" "$work/newer/DEBIAN/control"
    printf '; %s\r\n' "A note the newer version adds." >>"$work/newer/etc/zodavavi/zodavavi.ini"
    (cd "$work/newer" && find . -path ./DEBIAN -prune -o -type f -printf '%P\0' | sort -z |
        xargs -0 md5sum >DEBIAN/md5sums)
    dpkg-deb --root-owner-group -b "$work/newer" "$work/newer.deb" >/dev/null
    dpkg_root -i "$work/newer.deb"
    [ "$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Version}' zodavavi)" = "$version+1" ] ||
        fail "the upgrade did not install the newer version"
    grep -q "^1=$marker" "$conffile" || fail "an upgrade lost the edit"
    cmp -s "$root/etc/zodavavi/zodavavi.ini.dpkg-dist" "$work/newer/etc/zodavavi/zodavavi.ini" ||
        fail "the upgrade did not leave the newer lookup file as zodavavi.ini.dpkg-dist"
    expect_country "$marker" "after an upgrade"

    echo "purge"
    dpkg_root --purge zodavavi
    left=$(cd "$root" && find . -mindepth 1 ! -path './var' ! -path './var/lib' ! -path './var/lib/dpkg' \
        ! -path './var/lib/dpkg/*' ! -path ./etc)
    [ -z "$left" ] || fail "purge left: $left"
    echo "the lookup file kept its edit across a reinstall and an upgrade; purge left nothing"
    exit 0
fi

source scripts/deps.sh
scripts/install-deps.sh "${package_test_packages[@]}"

# The package, as the README makes it, and what lintian says of it.
build=${PACKAGE_BUILD_DIR:-build-deb}
PACKAGE_BUILD_DIR=$build scripts/package.sh
deb=$(ls "$build"/zodavavi_*.deb)
lintian --fail-on error,warning --display-info "$deb"

# A second build elsewhere gives the same bytes.
again=$build-again
PACKAGE_BUILD_DIR=$again scripts/package.sh >/dev/null
if ! cmp "$deb" "$again/$(basename "$deb")"; then
    echo "FAILED: two builds of the package differ" >&2
    exit 1
fi
echo "two builds of $(basename "$deb") are the same bytes"
rm -rf "$again"

# The throw-away root, in a mount namespace of its own.
namespace=(unshare --mount --propagation private)
if [ "$(id -u)" -ne 0 ]; then
    namespace+=(--map-root-user)
fi
if "${namespace[@]}" true 2>/dev/null; then
    "${namespace[@]}" "$0" --in-root "$(realpath "$deb")"
else
    ZODAVAVI_NO_MOUNT_NAMESPACE=1 "$0" --in-root "$(realpath "$deb")"
fi
