#!/usr/bin/env bash
# CPU time of the game resting on its board with no input, read from /proc: the executable in a
# window (under xvfb-run when there is no display), its first 6 s let go by (the loading, the
# opening wave and the deal), then 10 s measured. Prints the share of one core it used, all its
# threads together (the renderer's included), against the goal of 3 %.
# Usage: bench/idle_cpu.sh BUILD_DIR [SDL render driver, default opengl]
set -euo pipefail
build="${1:?usage: idle_cpu.sh BUILD_DIR [driver]}"
driver="${2:-opengl}"
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"; fi
data="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$data"' EXIT
echo '{"timeplay": 1}' >"$data/prefs.json"
SDL_RENDER_DRIVER="$driver" SDL_AUDIODRIVER=dummy "$build/octile" --data-dir "$data" >/dev/null 2>&1 &
pid=$!
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }  # utime + stime, all threads
sleep 6
before=$(ticks)
sleep 10
after=$(ticks)
hz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hz" -v d="$driver" \
  'BEGIN { printf "idle on the board, %s, 10 s: %.1f %% of a core (goal <= 3 %%)\n", d, 100 * t / hz / 10 }'
