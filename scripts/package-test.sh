#!/bin/sh
# Installs the build into a fresh prefix, builds a host project outside the
# tree against it, and runs the host under Wine.
#   scripts/package-test.sh BUILD_DIR
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
work="$build/package-test"
rm -rf "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S "$root/tests/package/host" -B "$work/host" \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_PREFIX_PATH="$work/prefix" -DVlm_DIR="$work/prefix/lib/cmake/Vlm" >/dev/null
cmake --build "$work/host" >/dev/null
# The host finds the DLLs of the package beside itself, as an installed
# application would ship them.
cp "$work"/prefix/bin/*.dll "$work/host/"
wine "$work/host/host.exe"
