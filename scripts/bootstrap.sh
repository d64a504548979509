#!/bin/sh
# Installs what the build and the tests need, once; does nothing when all is
# there. Debian packages through apt-get (run as root, or with sudo).
set -e
need=""
have_cmd() { command -v "$1" >/dev/null 2>&1; }
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
# fonts-ipafont-gothic: Japanese glyphs for the gallery's pictures of the message box.
for p in g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev \
         wine wine64 xvfb xauth googletest cmake python3 make \
         fonts-ipafont-gothic; do
    have_pkg "$p" || need="$need $p"
done
if [ -n "$need" ]; then
    echo "-- installing:$need"
    SUDO=""
    [ "$(id -u)" = 0 ] || SUDO=sudo
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq || true
    $SUDO apt-get install -y -qq --no-install-recommends $need >/dev/null
fi
for c in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres wine Xvfb cmake python3; do
    have_cmd "$c" || { echo "bootstrap: $c is still missing" >&2; exit 1; }
done
