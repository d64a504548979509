#!/bin/sh
# Runs one command with the build tree's virtual display and Wine prefix:
#   scripts/with-display.sh BUILD_DIR COMMAND [ARGS...]
# e.g. scripts/with-display.sh build ctest -R mfc_cwnd --output-on-failure
#      scripts/with-display.sh build wine build/bin/some_test.exe
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd); shift
. "$root/scripts/display.sh"
trap vlm_stop_display EXIT INT TERM
vlm_start_display "$build"
cd "$build"
"$@"
