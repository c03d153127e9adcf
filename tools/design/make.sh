#!/bin/sh
# Renders the screen artwork from the SVG sources in svg/ to the PNGs that the
# program compiles in (src/resources/beeld/) and to the desktop icons
# (assets/icons/). Pictures are rendered at several times their design size so
# they stay sharp on a maximised, scaled-up screen. Rerunning gives the same
# bytes: metadata and timestamps are stripped.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
svg="$here/svg"
beeld="$root/src/resources/beeld"
icons="$root/assets/icons"

# ImageMagick's own binary, not whatever else may be first on PATH.
CONVERT=/usr/bin/convert
FONT=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf

. "$here/../need.sh"
need rsvg-convert librsvg2-bin
need "$CONVERT" imagemagick
need "$FONT" fonts-liberation
PYTHON=python3
[ -x /usr/bin/python3 ] && PYTHON=/usr/bin/python3

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

# render SOURCE WIDTH HEIGHT OUTPUT
render() {
    rsvg-convert -f png -w "$2" -h "$3" -o "$tmp/r.png" "$svg/$1.svg"
    "$CONVERT" "$tmp/r.png" -strip \
        -define png:exclude-chunks=date,time,tIME,tEXt,zTXt,iTXt \
        -define png:compression-level=9 PNG32:"$4"
}

# render_crisp: as render, without anti-aliasing, for the 1:1 pointer, which must
# look like a crisp pixel cursor.
render_crisp() {
    sed 's/<svg /<svg shape-rendering="crispEdges" /' "$svg/$1.svg" > "$tmp/crisp.svg"
    rsvg-convert -f png -w "$2" -h "$3" -o "$tmp/r.png" "$tmp/crisp.svg"
    "$CONVERT" "$tmp/r.png" -strip \
        -define png:exclude-chunks=date,time,tIME,tEXt,zTXt,iTXt \
        -define png:compression-level=9 PNG32:"$4"
}

mkdir -p "$beeld" "$icons"

# The eye pictures share one geometry, so they are generated.
"$PYTHON" "$here/gen_ogen.py" "$svg"

# name              width height (4x the design size unless noted)
render orvelt        720  408  "$beeld/orvelt.png"      # 360 x 204, at 2x
render tumbelo       256  256  "$beeld/tumbelo.png"     # 32 x 32
for n in info muziek muziek2 help instellen sluiten_rood sluiten_groen; do
    render "$n"      168  168  "$beeld/$n.png"          # 42 x 42
done
for n in knop_cyaan knop_groen knop_rood; do
    render "$n"      648  172  "$beeld/$n.png"          # 162 x 43
done
# The speaker beside a name that says it: 22 x 22.
render spreek         88   88  "$beeld/spreek.png"
render goed          256  256  "$beeld/goed.png"        # 32 x 32, at 8x
render fout          256  256  "$beeld/fout.png"
render oogwit        388  196  "$beeld/oogwit.png"      # 97 x 49
render pupil         100  100  "$beeld/pupil.png"       # 25 x 25
for n in 0 1 2 3; do
    render "oogleden$n" 388 196 "$beeld/oogleden$n.png"
done
# The pointer: its index fingertip is the hot spot, (13,5) and (26,10).
render_crisp hand     32   32  "$beeld/hand.png"
render hand           64   64  "$beeld/hand@2x.png"

# Desktop icons: the quiz, and its question editor.
for icon in tumbelo tumbelo-vragenmaker; do
    cp "$svg/$icon.svg" "$icons/$icon.svg"
    for s in 48 64 128 256; do
        render "$icon" "$s" "$s" "$icons/$icon-$s.png"
    done
done
