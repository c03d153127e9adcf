#!/bin/sh
# Contact sheet for looking over the fruit artwork by eye: every fruit picture
# with its name, and the collages as the screens show them (menu, end screen,
# exercise screen), at screen size. Writes $1, by default /tmp/fruit-sheet.png.
set -eu
OUT=${1:-/tmp/fruit-sheet.png}
A="$(cd "$(dirname "$0")/../.." && pwd)/assets"
C=/usr/bin/convert
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
FONT=DejaVu-Sans

/usr/bin/montage -font $FONT -pointsize 16 -label '%t' -background '#e0e0e0' \
    -geometry 160x160+8+8 -tile 7x "$A"/Beeld/Fruit/*.png "$T/fruit.png"

# The menu's background picture: 580 rows from light blue to pale blue.
$C -size 1x580 gradient:'rgb(138,185,242)-rgb(224,244,252)' -sample 850x580! "$T/ground.png"
# Menu: fruit3 at 5280,0 (6600 x 8415 twips), fruit2 at -240,2760 (5640 x 4935).
$C "$T/ground.png" \
    \( "$A/Beeld/fruit3.gif" -resize 440x561! \) -geometry +352+0 -composite \
    \( "$A/Beeld/fruit2.gif" -resize 376x329! \) -geometry -16+184 -composite \
    -fill '#000080' -font $FONT -pointsize 18 -annotate +16+36 'menu' "$T/menu.png"
# End screen: fruit2 at 3240,120 (5655 x 5895).
$C "$T/ground.png" \( "$A/Beeld/fruit2.gif" -resize 377x393! \) -geometry +216+8 -composite \
    -fill '#000080' -font $FONT -pointsize 18 -annotate +16+36 'einde' "$T/end.png"
# Exercise screen: fruit.gif at 5880,0 (6255 x 6465) on grey.
$C -size 800x560 xc:'rgb(224,224,224)' \( "$A/Beeld/fruit.gif" -resize 417x431! \) \
    -geometry +392+0 -composite \
    -fill '#000080' -font $FONT -pointsize 18 -annotate +16+36 'oefening' "$T/ex.png"

$C "$T/menu.png" "$T/end.png" "$T/ex.png" -background white -splice 10x0 +append "$T/screens.png"
$C "$T/fruit.png" "$T/screens.png" -background white -gravity northwest -append "$OUT"
echo "$OUT"
