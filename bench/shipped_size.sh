#!/usr/bin/env bash
# The shipped size: builds the packages (scripts/package.sh), unpacks the .deb and adds up what
# it installs (the executable and the assets), against the goal of 6 MB.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/package.sh" >/dev/null
deb="$(ls -1 "$root"/build/package/octile_*.deb | head -1)"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree"
bytes() { du -sb "$1" | cut -f1; }
exe=$(bytes "$tree/usr/bin/octile")
assets=$(bytes "$tree/usr/share/octile/assets")
mb() { awk -v b="$1" 'BEGIN { printf "%.2f MB", b / 1e6 }'; }
for part in sprites sounds fonts data; do
  echo "  assets/$part: $(mb "$(bytes "$tree/usr/share/octile/assets/$part")")"
done
echo "  executable (stripped): $(mb "$exe")"
echo "  the .deb's Installed-Size: $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "shipped size, executable + assets: $(mb $((exe + assets))) (goal <= 6 MB)"
