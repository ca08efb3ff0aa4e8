#!/usr/bin/env bash
# Builds Octile and starts it in a window; without a display, the game plays itself headless for a while.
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
echo "No display found: the game plays itself headless for a minute of game time instead."
rm -rf "$data"
mkdir -p "$data"
echo '{"timeplay": 1}' >"$data/prefs.json"  # a returning player: ordinary games, no first-start tutorial
"$build/octile" --headless --demo --fixed-dt 0.0166667 --frames 900 --seed 7 --data-dir "$data" \
  --screenshot "$shot" "$@" >/dev/null
echo "Demo screenshot written to $shot"
