#!/bin/sh
# Builds the library and runs the gallery in snapshot mode on a private
# virtual display; the screenshot is written to BUILD_DIR/gallery.png, and a
# second one (inactive frame, open drop-down menu) to BUILD_DIR/gallery-inactive.png.
#   scripts/gallery.sh [BUILD_DIR] [gallery options...]
set -e
. "$(dirname "$0")/display.sh"
vlm_prelude "$1" gallery
[ $# -gt 0 ] && shift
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
