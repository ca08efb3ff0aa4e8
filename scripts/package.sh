#!/usr/bin/env bash
# Builds the release packages: build/package/octile-<version>-Linux.tar.gz (unpack anywhere and
# run bin/octile) and build/package/octile_<version>_<arch>.deb (installs /usr/bin/octile).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/deps.sh"
octile_install_deps
build="$root/build/package"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOCTILE_TESTS=OFF -DOCTILE_BENCH=OFF >/dev/null
cmake --build "$build" --target octile
(cd "$build" && cpack -G "TGZ;DEB" >/dev/null)
ls -1 "$build"/octile*.tar.gz "$build"/octile*.deb
