#!/bin/sh
# Builds the eight background tunes in assets/Geluid from the ABC
# sources beside this script. abc2midi writes no date or random data,
# so a rerun gives the same bytes.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=$(cd "$here/../.." && pwd)/assets/Geluid

. "$here/../need.sh"
need abc2midi abcmidi
mkdir -p "$out"

for tune in cooleys wilucome ballet highreel furelise2 duits singingrain pipeswed; do
    rm -f "$out/$tune.mid"
    # -NCOM keeps our source comments out of the MIDI file.
    abc2midi "$here/$tune.abc" -o "$out/$tune.mid" -silent -NCOM
    if [ ! -s "$out/$tune.mid" ]; then
        echo "make.sh: abc2midi wrote nothing for $tune" >&2
        exit 1
    fi
    echo "$out/$tune.mid"
done
