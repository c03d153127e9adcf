#!/bin/sh
# Builds a contact sheet of the rendered artwork for a look by eye (not kept).
# Usage: tools/design/contact.sh [output.png]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
b="$here/../../src/resources/beeld"
out=${1:-/tmp/tumbelo-contact.png}
C=/usr/bin/convert
t=$(mktemp -d)
trap 'rm -rf "$t"' EXIT INT TERM
FONT=/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf

# tool icons on their strip, large and at their design size
set -- info muziek muziek2 help instellen sluiten_rood sluiten_groen
big=""; small=""
for n; do big="$big $b/$n.png"; done
$C $big -background none -splice 12x0 +append +repage -bordercolor 'rgb(255,255,192)' -border 12 \
   -background 'rgb(255,255,192)' -flatten "$t/icons_big.png"
for n; do $C "$b/$n.png" -resize 42x42 "$t/s_$n.png"; small="$small $t/s_$n.png"; done
$C $small -background none -splice 6x0 +append +repage -bordercolor 'rgb(255,255,192)' -border 6 \
   -background 'rgb(255,255,192)' -flatten "$t/icons_small.png"

# answer buttons with a sample name, large and at their design size
for n in knop_cyaan knop_groen knop_rood; do
    $C "$b/$n.png" -font "$FONT" -pointsize 96 -fill 'rgb(0,0,128)' -gravity center \
       -annotate +0+0 watermeloen "$t/$n.png"
    $C "$b/$n.png" -resize 201x51! -font "$FONT" -pointsize 24 -fill 'rgb(0,0,128)' \
       -gravity center -annotate +0+0 watermeloen "$t/${n}_s.png"
done
$C "$t/knop_cyaan.png" "$t/knop_groen.png" "$t/knop_rood.png" -background none -splice 0x12 -append +repage \
   -background 'rgb(224,224,224)' -flatten "$t/knoppen_big.png"
$C "$t/knop_cyaan_s.png" "$t/knop_groen_s.png" "$t/knop_rood_s.png" -background none -splice 8x0 +append +repage \
   -background 'rgb(224,224,224)' -flatten "$t/knoppen_small.png"

# the eyes: red ground, whites, lids, pupils at the middle of their travel
for k in 0 1 2 3; do
    $C -size 388x196 xc:'rgb(255,0,0)' "$b/oogwit.png" -composite "$b/oogleden$k.png" -composite \
       "$b/pupil.png" -geometry +55+47 -composite "$b/pupil.png" -geometry +233+47 -composite \
       "$t/oog$k.png"
    $C "$t/oog$k.png" -resize 97x49 "$t/oog${k}_s.png"
done
$C "$t/oog0.png" "$t/oog1.png" "$t/oog2.png" "$t/oog3.png" -background none -splice 12x0 +append +repage \
   -background 'rgb(224,224,224)' -flatten "$t/ogen_big.png"
$C "$t/oog0_s.png" "$t/oog1_s.png" "$t/oog2_s.png" "$t/oog3_s.png" -background none -splice 8x0 +append +repage \
   -background 'rgb(224,224,224)' -flatten "$t/ogen_small.png"

# faces, program icon, pointer, logo
$C "$b/goed.png" "$b/fout.png" "$b/tumbelo.png" -background none -splice 12x0 +append +repage \
   "$b/hand@2x.png" -gravity center -background none +append +repage -gravity northwest \
   -background 'rgb(224,224,224)' -flatten "$t/misc_big.png"
for n in goed fout tumbelo; do $C "$b/$n.png" -resize 32x32 "$t/m_$n.png"; done
$C "$t/m_goed.png" "$t/m_fout.png" "$t/m_tumbelo.png" "$b/hand.png" -background none -splice 8x0 +append +repage \
   -background 'rgb(224,224,224)' -flatten "$t/misc_small.png"
$C "$b/orvelt.png" \( "$b/orvelt.png" -resize 360x204 \) -background 'rgb(224,224,224)' -splice 12x0 +append +repage \
   "$t/logo.png"

$C "$t/logo.png" "$t/misc_big.png" "$t/misc_small.png" "$t/icons_big.png" "$t/icons_small.png" \
   "$t/knoppen_big.png" "$t/knoppen_small.png" "$t/ogen_big.png" "$t/ogen_small.png" \
   -background 'rgb(224,224,224)' -splice 0x16 -append -bordercolor 'rgb(224,224,224)' -border 16 "$out"
echo "$out"
