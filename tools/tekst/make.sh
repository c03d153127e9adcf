#!/bin/sh
# Makes assets/Data/Help.txt from the UTF-8 source Help.txt beside this
# script: Windows-1252, every line ended by CR LF, as the help window
# reads it. Each line is one centred row of the 561-pixel-wide help
# window (Arial 12 bold), so no line may be longer than 46 characters;
# the window holds at most 3000 lines.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=$(cd "$here/../.." && pwd)/assets/Data
mkdir -p "$out"

tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT

# iconv fails on any character that Windows-1252 lacks.
iconv -f UTF-8 -t CP1252 "$here/Help.txt" >"$tmp"

# One byte is one character in Windows-1252, so byte counts are widths.
LC_ALL=C awk '
    /\r/ { printf "Help.txt:%d: carriage return in the source\n", NR; bad = 1 }
    length($0) > 46 { printf "Help.txt:%d: %d characters, at most 46\n", NR, length($0); bad = 1 }
    END {
        if (NR > 3000) { printf "Help.txt: %d lines, at most 3000\n", NR; bad = 1 }
        exit bad
    }' "$tmp" >&2

LC_ALL=C sed 's/$/\r/' "$tmp" >"$out/Help.txt"
echo "$out/Help.txt"
