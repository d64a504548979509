#!/bin/sh
# Builds and runs every benchmark program under Wine; prints their figures.
#   scripts/bench.sh [BUILD_DIR]
set -e
. "$(dirname "$0")/display.sh"
vlm_prelude "$1"
for b in "$build"/bin/*_bench.exe; do
    [ -e "$b" ] || continue
    echo "== $(basename "$b" .exe)"
    wine "$b"
done
