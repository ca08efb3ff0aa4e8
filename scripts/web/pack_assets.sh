#!/usr/bin/env bash
# The page's copy of assets/, written smaller for the download (the native build ships assets/ as
# it stands):
#   pack_assets.sh ASSETS OUT
# The music loop, the largest file, is encoded again at VBR quality 0 (about 50 kb/s, from 110):
# a background bed under the effects, its length to the sample unchanged, so it still loops. Each PNG becomes a dithered 256-colour palette
# image where that keeps pngquant's quality at 90 or better (else it stays true colour), then
# optipng recompresses it losslessly.
set -euo pipefail
src="$1"
out="$2"
music_quality=0

rm -rf "$out.tmp"
cp -a "$src/." "$out.tmp"
oggdec --quiet --output - "$src/sounds/SoundBG.ogg" |
  oggenc --quiet --quality "$music_quality" --output "$out.tmp/sounds/SoundBG.ogg" -
# pngquant's 98 and 99 say a file was left as it was (smaller, or too far from the original).
quantize() {
  local status=0
  pngquant --quality 90-100 --speed 1 --strip --skip-if-larger --force --ext .png -- "$1" || status=$?
  case "$status" in 0 | 98 | 99) ;; *) echo "pack_assets: pngquant failed on $1" >&2; return 1 ;; esac
  optipng -quiet -o2 -strip all -- "$1"
}
export -f quantize
# shellcheck disable=SC2016  # $0 is the file name given to the inner shell
find "$out.tmp" -name '*.png' -print0 | xargs -0 -n 1 -P 4 bash -c 'quantize "$0"'
rm -rf "$out"
mv "$out.tmp" "$out"
