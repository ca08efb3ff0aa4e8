#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them: scripts/fuzz.sh [TARGET|all] [SECONDS]
# TARGET is the name of a fuzz/<TARGET>_fuzz.cpp (saved_game, script_reader, ...); all runs each
# in turn, SECONDS each (default 60). The seeds in fuzz/corpus/<TARGET> are copied to the working
# corpus build/fuzz/corpus/<TARGET>, which keeps growing across runs; a crash, leak or timeout
# leaves its input in build/fuzz/artifacts/ and ends the script with a failure.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
which="${1:-all}"
seconds="${2:-60}"
build="$root/build/fuzz"
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is needed (Debian: apt-get install clang)" >&2
  exit 2
fi

targets=()
if [ "$which" = all ]; then
  for source in "$root"/fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" _fuzz.cpp)"); done
elif [ -f "$root/fuzz/${which}_fuzz.cpp" ]; then
  targets=("$which")
else
  echo "fuzz.sh: no fuzz/${which}_fuzz.cpp" >&2
  exit 2
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The PNG and sound decoders themselves instrumented, found before the system's copies.
source "$root/scripts/fuzz/decoders.sh"
decoders="$(octile_fuzz_decoders)"
export PKG_CONFIG_PATH="$decoders/lib/pkgconfig"
[ "$(cat "$build/decoders" 2>/dev/null)" = "$decoders" ] || rm -f "$build/CMakeCache.txt"  # found afresh
mkdir -p "$build" && echo "$decoders" >"$build/decoders"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_PREFIX_PATH="$decoders" -DOCTILE_FUZZ=ON -DOCTILE_TESTS=OFF -DOCTILE_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target "${targets[@]/%/_fuzz}"

mkdir -p "$build/artifacts"
# A leak inside a system library is not ours (the decoders' own are listed there).
export LSAN_OPTIONS="suppressions=$root/sanitize/lsan.supp:print_suppressions=0"
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  [ -d "$root/fuzz/corpus/$target" ] && cp -n "$root/fuzz/corpus/$target"/* "$corpus"/ 2>/dev/null || true
  echo "fuzz.sh: $target for ${seconds} s"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/fuzz/${target}_fuzz" "$corpus" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/${target}-" 2>"$build/${target}.log" || {
    tail -n 60 "$build/${target}.log" >&2
    echo "fuzz.sh: $target failed; its log is $build/${target}.log" >&2
    exit 1
  }
  grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$build/${target}.log" | sed "s/^/  $target /" || true
done
