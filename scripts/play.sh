#!/usr/bin/env bash
# Builds Octile and starts it in a window; without a display, plays a short headless demo.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/deps.sh"
octile_install_deps
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOCTILE_TESTS=OFF -DOCTILE_BENCH=OFF >/dev/null
cmake --build "$build" --target octile
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/octile" "$@"
fi
shot="$root/build/demo.png"
data="$root/build/demo-data"
echo "No display found: playing a short headless demo instead."
rm -rf "$data"
"$build/octile" --headless --fixed-dt 0.0166667 --frames 900 --seed 7 --data-dir "$data" \
  --script "$root/scripts/demo.script" --screenshot "$shot" "$@" >/dev/null
echo "Demo screenshot written to $shot"
