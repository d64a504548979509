#!/bin/sh
# Shell functions shared by the test, gallery and bench commands: a private
# Xvfb display and a Wine prefix of the build tree's own, and the prelude of
# every command that builds and then runs programs.
# Source it, then call vlm_prelude BUILD_DIR [TARGET], or vlm_start_display
# BUILD_DIR and vlm_stop_display.

# Installs what is missing, configures and builds the tree (everything, or the
# one target given; at most 8 jobs on a shared machine), and starts the
# display, which is stopped when the calling script exits. Sets $root and
# $build (absolute).
vlm_prelude() {
    root=$(cd "$(dirname "$0")/.." && pwd)
    build=$(mkdir -p "${1:-$root/build}" && cd "${1:-$root/build}" && pwd)
    jobs=$(nproc)
    [ "$jobs" -gt 8 ] && jobs=8
    "$root/scripts/bootstrap.sh"
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
          -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    if [ -n "$2" ]; then
        cmake --build "$build" -j"$jobs" --target "$2"
    else
        cmake --build "$build" -j"$jobs"
    fi
    trap vlm_stop_display EXIT INT TERM
    vlm_start_display "$build"
}

vlm_start_display() {
    build=$(mkdir -p "$1" && cd "$1" && pwd)
    n=97
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$build/xvfb.log" 2>&1 &
    VLM_XVFB_PID=$!
    i=0
    while [ ! -e "/tmp/.X11-unix/X$n" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
    export DISPLAY=":$n"
    export WINEPREFIX="$build/wineprefix"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export VLM_BUILD_DIR="$build"
    if [ ! -f "$WINEPREFIX/.vlm-ready-2" ]; then
        echo "-- preparing the Wine prefix in $WINEPREFIX"
        [ -f "$WINEPREFIX/.vlm-ready" ] || wineboot -i >"$build/wineboot.log" 2>&1
        # Without a window manager Wine must paint non-client areas itself.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >>"$build/wineboot.log" 2>&1
        # Unmanaged windows: nothing waits for a window manager that is not
        # there (hiding a managed top-level window costs a 2 s timeout).
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >>"$build/wineboot.log" 2>&1
        wineserver -w
        touch "$WINEPREFIX/.vlm-ready" "$WINEPREFIX/.vlm-ready-2"
    fi
    # One persistent server for the whole run keeps each program's start fast.
    wineserver -p 60
    # Start Wine's system processes now, outside the caller's pipes: started
    # by the first test they keep ctest's output pipe open and the test is
    # reported as a time-out.
    wine cmd /c exit >/dev/null 2>&1 </dev/null
}

vlm_stop_display() {
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
    [ -n "$VLM_XVFB_PID" ] && kill "$VLM_XVFB_PID" 2>/dev/null && wait "$VLM_XVFB_PID" 2>/dev/null
    VLM_XVFB_PID=
}
