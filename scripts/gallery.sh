#!/bin/sh
# Builds the library and runs the gallery in snapshot mode on a private
# virtual display; the screenshot is written to BUILD_DIR/gallery.png.
#   scripts/gallery.sh [BUILD_DIR] [gallery options...]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(mkdir -p "${1:-$root/build}" && cd "${1:-$root/build}" && pwd)
[ $# -gt 0 ] && shift
"$root/scripts/bootstrap.sh"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target gallery
. "$root/scripts/display.sh"
trap vlm_stop_display EXIT INT TERM
vlm_start_display "$build"
if [ $# -eq 0 ]; then set -- --snapshot "Z:$build/gallery.png"; fi
wine "$build/bin/gallery.exe" "$@"
echo "-- gallery screenshot: $build/gallery.png"
