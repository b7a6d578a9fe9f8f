#!/usr/bin/env bash
# Remakes every committed picture under resources/ from its two hand-written sources:
#   resources/velmora.svg  the program icon
#   resources/about.svg    the About window's picture (58 x 60, and @2x and @3x for HiDPI)
# The PNGs are committed, so building never needs this; run it after changing an SVG and
# commit what it writes. The output is byte-for-byte the same on every run with the same
# rsvg-convert and ImageMagick: no metadata, no time stamps.
# Needs rsvg-convert (librsvg2-bin), ImageMagick's convert (imagemagick) and zopflipng (zopfli).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
res=$root/resources

for tool in rsvg-convert convert identify zopflipng; do
  command -v "$tool" >/dev/null || { echo "render-pictures: $tool is missing; run scripts/setup.sh" >&2; exit 1; }
done

# Writes what comes in on stdin as a PNG with no text, time or colour-profile chunks.
# $1 is ImageMagick's output format prefix (png32: or png:), $2 the file; the rest are
# options applied before writing.
write_png() {
  local format=$1 out=$2
  shift 2
  mkdir -p "$(dirname "$out")"
  convert png:- -strip "$@" -define png:exclude-chunks=date,time "$format$out"
}

# Desktop icon theme sizes, full RGBA.
for n in 16 32 48 64 128 256; do
  rsvg-convert -w "$n" -h "$n" "$res/velmora.svg" |
    write_png png32: "$res/icons/hicolor/${n}x${n}/apps/velmora.png"
done
# The largest is also the page's home-screen icon, which a browser downloads: packed
# again with zopfli, the same pixels in a fifth fewer bytes.
zopflipng -y -m --iterations=15 "$res/icons/hicolor/256x256/apps/velmora.png" \
  "$res/icons/hicolor/256x256/apps/velmora.png" >/dev/null
mkdir -p "$res/icons/hicolor/scalable/apps"
cp "$res/velmora.svg" "$res/icons/hicolor/scalable/apps/velmora.svg"

# The window icon: 32 x 32 in 256 colours, an 8-bit palette whose entries carry their own
# alpha (tRNS), so the ring's edge stays smooth. Without dithering a 32 px picture keeps
# flat areas flat; alpha left near zero by the quantiser is made fully transparent so the
# corners are clean. Screens at two and three device pixels per pixel get renderings at
# twice and three times the size (velmora-32@2x.png, @3x), in 256 colours as well.
for n in 1 2 3; do
  name=velmora-32.png
  [ "$n" = 1 ] || name="velmora-32@${n}x.png"
  rsvg-convert -w $((32 * n)) -h $((32 * n)) "$res/velmora.svg" |
    write_png png: "$res/icons/$name" \
      +dither -colors 255 -channel A -fx 'u<0.02?0:u' +channel
  # ImageMagick picks the palette type by itself when it may keep partial alpha (asking for
  # png8: or colour type 3 outright would cut the alpha to one bit or drop it), so check it did.
  type=$(identify -format '%[png:IHDR.color_type] %[png:IHDR.bit_depth]' "$res/icons/$name")
  [ "$type" = "3 (Indexed) 8" ] || { echo "render-pictures: $name came out as colour type $type" >&2; exit 1; }
done

# The About window's picture at its own size, 58 x 60, RGBA (32 bits per pixel), and at
# twice and three times that for screens with more device pixels (about@2x.png, @3x),
# each rendered from the drawing, not scaled from the smaller picture.
rsvg-convert "$res/about.svg" | write_png png32: "$res/about.png"
for n in 2 3; do
  rsvg-convert -z "$n" "$res/about.svg" | write_png png32: "$res/about@${n}x.png"
done
