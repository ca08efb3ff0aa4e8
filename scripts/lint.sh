#!/usr/bin/env bash
# The house checks over src/ and tests/: clang-format (check only: it never rewrites a file) and
# clang-tidy with the checks in .clang-tidy (which makes every finding an error). clang-tidy reads the compile
# commands of a configured build folder: the first argument, else build/test (scripts/test.sh
# configures it). OCTILE_LINT_JOBS caps the parallel clang-tidy runs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/test}"
cd "$root"

mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h')
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "lint: files off the format above; clang-format -i FILE lays them out" >&2
  exit 1
fi

if [[ ! -f "$build/compile_commands.json" ]]; then
  echo "lint: no $build/compile_commands.json: configure that build first" >&2
  exit 1
fi
if ! run-clang-tidy -quiet -p "$build" -j "${OCTILE_LINT_JOBS:-$(nproc)}" \
  "^$root/src/" "^$root/tests/" >"$build/clang-tidy.log" 2>&1; then
  grep -E "(warning|error):" "$build/clang-tidy.log" | sort -u >&2 || cat "$build/clang-tidy.log" >&2
  echo "lint: clang-tidy findings above (the whole run: $build/clang-tidy.log)" >&2
  exit 1
fi
echo "lint: format and clang-tidy clean"
