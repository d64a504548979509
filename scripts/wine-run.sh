#!/bin/sh
# Runs a Windows program of the build under Wine, in the build tree's own
# prefix, on the virtual display the test or gallery script started.
# Usage: wine-run.sh PROGRAM [ARGS...]
here=$(cd "$(dirname "$0")" && pwd)
: "${VLM_BUILD_DIR:=$(pwd)}"
export WINEPREFIX="${WINEPREFIX:-$VLM_BUILD_DIR/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
[ -n "$DISPLAY" ] || { echo "wine-run.sh: DISPLAY is not set (start the virtual display first)" >&2; exit 1; }
exec wine "$@"
