#!/bin/sh
# Builds and runs every benchmark program under Wine; prints their figures.
#   scripts/bench.sh [BUILD_DIR]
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
for b in "$build"/bin/*_bench.exe; do
    [ -e "$b" ] || continue
    echo "== $(basename "$b" .exe)"
    wine "$b"
done
