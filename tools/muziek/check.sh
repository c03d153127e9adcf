#!/bin/sh
# Renders every tune once with FluidSynth and prints its length, peak
# and RMS level, so that a changed source can be checked by numbers:
# each render must end (a stuck note would run into the timeout), last
# 30 to 120 seconds, stay well below clipping and sit at about the same
# loudness as the others (about -41 dBFS RMS at FluidSynth's default
# gain with the TimGM6mb sound font).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
mid=$(cd "$here/../.." && pwd)/assets/Geluid
sf2=/usr/share/sounds/sf2/TimGM6mb.sf2

. "$here/../need.sh"
need fluidsynth fluidsynth
need sox sox
need "$sf2" timgm6mb-soundfont

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
for tune in cooleys wilucome ballet highreel furelise2 duits singingrain pipeswed; do
    if ! timeout 200 fluidsynth -ni -F "$tmp/$tune.wav" -r 44100 "$sf2" "$mid/$tune.mid" \
        >/dev/null 2>&1; then
        echo "$tune: render did not finish" >&2
        status=1
        continue
    fi
    sox "$tmp/$tune.wav" -n stat 2>&1 | awk -v name="$tune" '
        /^Length/ { len = $3 }
        /^Maximum amplitude/ { hi = $3 }
        /^Minimum amplitude/ { lo = -$3 }
        /^RMS +amplitude/ { rms = $3 }
        END {
            peak = hi > lo ? hi : lo
            printf "%-12s %6.1f s  peak %6.1f dBFS  RMS %6.1f dBFS\n", name, len,
                20 * log(peak) / log(10), 20 * log(rms) / log(10)
            exit (len < 30 || len > 122 || peak >= 0.99) ? 1 : 0
        }' || status=1
done
exit $status
