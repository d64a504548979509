#!/bin/sh
# Builds everything and runs every test under Wine on a private virtual display.
#   scripts/test.sh [BUILD_DIR]      (default: build)
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(mkdir -p "${1:-$root/build}" && cd "${1:-$root/build}" && pwd)
"$root/scripts/bootstrap.sh"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
. "$root/scripts/display.sh"
trap vlm_stop_display EXIT INT TERM
vlm_start_display "$build"
cd "$build"
# GUI tests share one display and one foreground window: run them one at a time.
ctest --output-on-failure ${CTEST_ARGS}
