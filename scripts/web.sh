#!/usr/bin/env bash
# The browser build.
#   ./scripts/web.sh              builds the C libraries (once, from Debian's source packages, into
#                                 ${XDG_CACHE_HOME:-~/.cache}/octile/web-...) and the page into build/web/
#   ./scripts/web.sh serve [PORT] serves build/web/ on 127.0.0.1 (default port 8080)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/web"

if [ "${1:-}" = serve ]; then
  port="${2:-8080}"
  case "$port" in '' | *[!0-9]*) echo "web.sh serve: the port must be a number, not '$port'" >&2; exit 2 ;; esac
  [ -f "$out/index.html" ] || { echo "No page in $out: build it first with ./scripts/web.sh" >&2; exit 1; }
  echo "Serving $out at http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
fi
[ $# -eq 0 ] || { echo "Usage: web.sh [serve [PORT]]" >&2; exit 2; }

source "$root/scripts/deps.sh"
# emscripten and its helpers (node's acorn for the optimiser), the source fetch and the builds, and
# the tools that write the page's assets smaller.
OCTILE_PACKAGES="emscripten nodejs node-acorn cmake ninja-build pkg-config dpkg-dev python3 vorbis-tools pngquant optipng"
octile_install_deps
source "$root/scripts/web/libs.sh"
start=$SECONDS
octile_web_build_libs
echo "Libraries ready ($((SECONDS - start)) s)"

start=$SECONDS
cmake_dir="$root/build/web-cmake"
# Found libraries are cached by CMake: a new prefix needs a new tree.
if [ "$(cat "$cmake_dir/octile-prefix" 2>/dev/null)" != "$prefix" ]; then rm -rf "$cmake_dir"; fi
mkdir -p "$cmake_dir" && echo "$prefix" >"$cmake_dir/octile-prefix"
# Optimised for size: the download is the page's first wait, and the game's frames are light.
emcmake cmake -S "$root" -B "$cmake_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG" -DCMAKE_C_FLAGS_RELEASE="-Oz -DNDEBUG" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DOCTILE_WEB_OUTPUT_DIR="$out" \
  -DOCTILE_THREADS=OFF -DOCTILE_TESTS=OFF -DOCTILE_BENCH=OFF >"$cmake_dir.log" 2>&1 ||
  { echo "Configuring the page failed: see $cmake_dir.log" >&2; tail -n 20 "$cmake_dir.log" >&2; exit 1; }
cmake --build "$cmake_dir" -j "$octile_web_jobs"
echo "Page built in $out ($((SECONDS - start)) s):"
ls -l "$out" | awk 'NR > 1 { printf "  %-12s %9d bytes\n", $9, $5 }'
echo "Serve it with: ./scripts/web.sh serve"
