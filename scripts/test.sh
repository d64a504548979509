#!/bin/sh
# Builds everything and runs every test under Wine on a private virtual display.
#   scripts/test.sh [BUILD_DIR]      (default: build)
set -e
. "$(dirname "$0")/display.sh"
vlm_prelude "$1"
cd "$build"
# GUI tests share one display and one foreground window: run them one at a time.
ctest --output-on-failure ${CTEST_ARGS}
