#!/bin/sh
# Draws the twelve landscape backdrops into assets/Beeld/landschap1.jpg .. landschap12.jpg.
# Deterministic: every scene has its own fixed seed and the JPEG carries no metadata.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out="$root/assets/Beeld"

. "$here/../need.sh"
need python3 python3
need rsvg-convert librsvg2-bin
need /usr/bin/convert imagemagick

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 -B "$here/generate.py" "$work"
mkdir -p "$out"
for n in 1 2 3 4 5 6 7 8 9 10 11 12; do
    rsvg-convert -w 1600 -h 1120 -f png -o "$work/landschap$n.png" "$work/landschap$n.svg"
    # baseline (not progressive) 4:2:0 JPEG, no profile, comments or timestamps
    /usr/bin/convert "$work/landschap$n.png" -strip -sampling-factor 2x2,1x1,1x1 -interlace none \
        -quality 88 "$out/landschap$n.jpg"
done
ls -l "$out"/landschap*.jpg
