#!/bin/sh
# Builds the library and runs the gallery in snapshot mode on a private
# virtual display; the screenshot is written to BUILD_DIR/gallery.png, and a
# second one (inactive frame, open drop-down menu) to BUILD_DIR/gallery-inactive.png.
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
msgbox=""
if [ $# -eq 0 ]; then
    set -- --snapshot "Z:$build/gallery.png" --msgbox-snapshot "Z:$build/msgbox-en.png"
    msgbox=1
fi
wine "$build/bin/gallery.exe" "$@"
echo "-- gallery screenshot: $build/gallery.png"
echo "-- gallery screenshot (inactive frame, open menu): $build/gallery-inactive.png"
for shot in "$build"/gallery-*.png; do
    case "$shot" in *-inactive.png) ;; *) [ -f "$shot" ] && echo "-- section screenshot: $shot" ;; esac
done
if [ -n "$msgbox" ]; then
    # The message box once more in Japanese: Wine takes the language of the
    # resources from LC_ALL of a fresh server.
    wineserver -k; wineserver -w; wineserver -p 60
    LC_ALL=ja_JP.UTF-8 wine "$build/bin/gallery.exe" --msgbox-snapshot "Z:$build/msgbox-ja.png"
    echo "-- message box: $build/msgbox-en.png, $build/msgbox-ja.png"
fi
