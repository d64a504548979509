#!/bin/sh
# Builds and runs the stress program under Wine on a private virtual display;
# prints its figures. Arguments go to the program, for example:
#   scripts/stress.sh --soak                   (100000 messages, 2000 cycles per class)
#   scripts/stress.sh --only VellumButton --messages 20000 --seed 7
# BUILD_DIR in the environment chooses the build tree (default: build).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(mkdir -p "${BUILD_DIR:-$root/build}" && cd "${BUILD_DIR:-$root/build}" && pwd)
"$root/scripts/bootstrap.sh"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j8 --target vlm_stress
. "$root/scripts/display.sh"
trap vlm_stop_display EXIT INT TERM
vlm_start_display "$build"
wine "$build/bin/vlm_stress.exe" "$@"
