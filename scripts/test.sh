#!/usr/bin/env bash
# Builds Octile with address and undefined-behaviour sanitizers, warnings as errors, and runs
# every test, then the format and clang-tidy checks (scripts/lint.sh); where clang is installed,
# each fuzz target then runs for a short smoke time.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/deps.sh"
octile_install_deps clang-format clang-tidy xvfb
build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOCTILE_SANITIZE=ON -DOCTILE_WERROR=ON >/dev/null
cmake --build "$build"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# What system libraries keep until exit is not our leak (the window test needs this too).
export LSAN_OPTIONS="suppressions=$root/sanitize/lsan.supp:print_suppressions=0"
(cd "$build" && ctest --output-on-failure -j "$(nproc)")
"$root/scripts/lint.sh" "$build"
if command -v clang++ >/dev/null; then
  "$root/scripts/fuzz.sh" all "${OCTILE_FUZZ_SECONDS:-15}"
fi
# The browser build, then the page in headless Chromium (tests/web/).
"$root/scripts/web.sh"
"$root/tests/web/run.sh"
