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
echo "No display found: playing a short headless demo instead."
"$build/octile" --headless --fixed-dt 0.0166667 --frames 240 --seed 7 \
  --data-dir "$root/build/demo-data" --screenshot "$shot" "$@"
echo "Demo screenshot written to $shot"
