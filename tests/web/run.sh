#!/usr/bin/env bash
# The browser test: the built page (build/web/, from ./scripts/web.sh) in headless Chromium,
# after the test tools' own tests. Screenshots go to build/web-test/. Exit status 1 when a case fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/deps.sh"
OCTILE_PACKAGES="chromium nodejs"
octile_install_deps
node --test --test-reporter=dot "$root/tests/web/lib/"
exec node --experimental-websocket --no-warnings=ExperimentalWarning "$root/tests/web/browser_test.mjs" \
  "${1:-$root/build/web}" "${2:-$root/build/web-test}"
