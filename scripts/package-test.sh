#!/bin/sh
# Installs the build into a fresh prefix, builds host projects outside the
# tree against it, and runs them under Wine:
#   tests/package/host     a host of the skinned classes (console)
#   tests/package/wizard   a generated dialog program, plain and ported, in
#                          debug and release builds (each drives itself and
#                          exits 0 when every step passed; see selftest.log)
#   scripts/package-test.sh BUILD_DIR
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
work="$build/package-test"
rm -rf "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
configure() {
    cmake -S "$1" -B "$2" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
          -DCMAKE_PREFIX_PATH="$work/prefix" -DVlm_DIR="$work/prefix/lib/cmake/Vlm" "$3" >/dev/null
    cmake --build "$2" >/dev/null
    # The programs find the DLLs of the package beside themselves, as an
    # installed application would ship them.
    cp "$work"/prefix/bin/*.dll "$2/"
}

configure "$root/tests/package/host" "$work/host" -DCMAKE_BUILD_TYPE=Release
wine "$work/host/host.exe"

for config in Debug Release; do
    dir="$work/wizard-$config"
    configure "$root/tests/package/wizard" "$dir" -DCMAKE_BUILD_TYPE=$config
    for variant in plain skinned; do
        echo "wizard_$variant ($config)"
        status=0
        (cd "$dir" && timeout 120 wine "./wizard_$variant.exe") || status=$?
        cat "$dir/selftest.log" 2>/dev/null || true
        [ "$status" -eq 0 ] || { echo "wizard_$variant ($config) failed: $status"; exit 1; }
    done
done
