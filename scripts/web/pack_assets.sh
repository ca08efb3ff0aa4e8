#!/usr/bin/env bash
# The page's copy of assets/, written smaller for the download (the native build ships assets/ as
# it stands):
#   pack_assets.sh ASSETS OUT
# The music loop is encoded again at a lower VBR quality: under the effects a phone's speaker
# tells no difference, and it is the largest file. PNGs are recompressed losslessly (same pixels).
set -euo pipefail
src="$1"
out="$2"
music_quality=0

rm -rf "$out.tmp"
cp -a "$src/." "$out.tmp"
oggdec --quiet --output - "$src/sounds/SoundBG.ogg" |
  oggenc --quiet --quality "$music_quality" --output "$out.tmp/sounds/SoundBG.ogg" -
find "$out.tmp" -name '*.png' -print0 | xargs -0 -n 8 -P 4 optipng -quiet -o2 -strip all
rm -rf "$out"
mv "$out.tmp" "$out"
