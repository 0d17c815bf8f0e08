# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the Windows build under Wine. Usage:
#   start_wine BUILD_DIR [null|x11]
# makes (once) a Wine prefix of its own in BUILD_DIR/wine-prefix, a Japanese
# locale for it in BUILD_DIR/locale (so that Wine's ANSI code page is 932, as on
# a Japanese Windows), and starts that prefix's wineserver, which stays up until
# stop_wine. "null" (the default) is Wine's graphics driver without any display;
# "x11" shows the windows on $DISPLAY inside a Wine virtual desktop.
# WINE_DPI (default 96) sets the screen's resolution, WINE_DESKTOP (default
# 800x600) the size of the virtual desktop.
# Exports WINEPREFIX and the locale variables; stop_wine ends this prefix's
# wineserver and every Wine process of it, and nothing else.

start_wine() {
    local build driver
    build=$(realpath "$1")
    driver=${2:-null}
    export WINEPREFIX=$build/wine-prefix
    export WINEDEBUG=-all
    # No Mono or Gecko: the programs need neither, and the prefix is made offline.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export LOCPATH=$build/locale
    if [ ! -d "$LOCPATH/ja_JP.UTF-8" ]; then
        mkdir -p "$LOCPATH"
        localedef -i ja_JP -f UTF-8 "$LOCPATH/ja_JP.UTF-8"
    fi
    # For Wine and its programs; this shell does not load the locale itself (it
    # would warn that it cannot, as it looks for it before LOCPATH is set).
    { export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8; } 2>/dev/null
    unset LANGUAGE
    if [ ! -f "$WINEPREFIX/.zodavavi-prefix" ]; then
        rm -rf "$WINEPREFIX"
        echo "Making the Wine prefix $WINEPREFIX"
        DISPLAY= wineboot -i >/dev/null 2>&1
        wineserver -w
        cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
        touch "$WINEPREFIX/.zodavavi-prefix"
    fi

    # The settings, in one registry file (UTF-16 with a byte-order mark, since it
    # names a Japanese font): the graphics driver, the screen's 96 dpi, and free
    # fonts for the Windows fonts the window asks for. GetTextFaceW still reports
    # the asked names.
    local desktop='"Desktop"=-'
    local graphics=null
    if [ "$driver" = x11 ]; then
        desktop='"Desktop"="Default"'
        graphics=x11
    fi
    local settings=$build/wine-settings.reg
    {
        printf '\xff\xfe'
        iconv -f UTF-8 -t UTF-16LE <<REG
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\\Software\\Wine\\Drivers]
"Graphics"="$graphics"

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]
$desktop

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]
"Default"="${WINE_DESKTOP:-800x600}"

[HKEY_CURRENT_USER\\Control Panel\\Desktop]
"LogPixels"=dword:$(printf '%08x' "${WINE_DPI:-96}")

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"ＭＳ Ｐゴシック"="IPAPGothic"
"MS PGothic"="IPAPGothic"
"Arial"="Liberation Sans"
"Arial Black"="DejaVu Sans"

REG
    } >"$settings"
    wine regedit /S "$(winepath -w "$settings")"
    # The desktop process of a running server keeps the driver it started with:
    # start afresh. A persistent server: the many short Wine processes of the
    # tests then share it.
    wineserver -k 2>/dev/null || true
    wineserver -w
    wineserver -p
    # The first program of a session starts the session's own processes (services,
    # the desktop), which keep the output it inherited open as long as the server
    # lives: start them here, on /dev/null, not under ctest, which would wait for
    # the end of a test's output forever.
    wine reg query 'HKCU\Software\Wine\Drivers' >/dev/null 2>&1
}

stop_wine() {
    if [ -n "${WINEPREFIX:-}" ]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
    fi
}
