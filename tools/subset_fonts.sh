#!/usr/bin/env bash
# Rewrites assets/fonts/DejaVuSans-Bold.ttf as the printable ASCII subset of Debian's copy
# (fonts-dejavu-core): the game's texts (score popups, the engine's default labels) are ASCII.
# Needs fontTools (Debian: python3-fonttools); run by hand after changing what is drawn.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
/usr/bin/python3 -c "import fontTools.subset" 2>/dev/null || { echo "subset_fonts: install python3-fonttools first" >&2; exit 2; }
[ -f "$source" ] || { echo "subset_fonts: $source missing (fonts-dejavu-core)" >&2; exit 2; }
/usr/bin/python3 -m fontTools.subset "$source" --unicodes="U+0020-007E" --layout-features='kern' \
  --output-file="$root/assets/fonts/DejaVuSans-Bold.ttf"
ls -l "$root/assets/fonts/DejaVuSans-Bold.ttf"
