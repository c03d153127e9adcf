#!/bin/sh
# Makes the two answer sounds in assets/Geluid with SoX:
#   goed.wav  a short cheerful chime: three rising bell tones (C6 E6 G6)
#   fout.wav  a gentle "uh-oh": two soft falling tones (G4, then E4
#             sliding a little lower)
# Both are 16-bit PCM mono at 44100 Hz, shorter than 0.8 s, with a soft
# start and fade-out on every tone (no clicks) and a peak of -3 dBFS.
# -R (repeatable) and -D (no dither) keep SoX free of random numbers, so
# a rerun writes the same bytes.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=$(cd "$here/../.." && pwd)/assets/Geluid

. "$here/../need.sh"
need sox sox
mkdir -p "$out"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

sx() { sox -R -D -V1 "$@"; }

# One partial: file, frequency (Hz or a sweep "a-b"), length, amplitude,
# fade shape (SoX fade type), fade-in, fade-out.
partial() {
    sx -n -r 44100 -b 16 -c 1 "$1" synth "$3" sine "$2" vol "$4" fade "$5" "$6" "$3" "$7"
}

# A bell tone: the fundamental plus its octave and twelfth, the upper
# partials dying away sooner, so the tone starts bright and ends round.
# A straight (linear) fade over the whole tone sounds like a struck bar.
bell() { # file, frequency, length
    f=$2
    partial "$tmp/p1.wav" "$f" "$3" 0.60 t 0.004 "$3"
    partial "$tmp/p2.wav" "$(echo "$f * 2" | bc -l)" "$3" 0.22 t 0.004 "$(echo "$3 * 0.6" | bc -l)"
    partial "$tmp/p3.wav" "$(echo "$f * 3" | bc -l)" "$3" 0.08 t 0.004 "$(echo "$3 * 0.4" | bc -l)"
    sx -m "$tmp/p1.wav" "$tmp/p2.wav" "$tmp/p3.wav" "$1"
}

# A soft tone for "uh-oh": mostly fundamental, a little octave, rounded
# (half-sine) swell and fade. The frequency may be a sweep.
soft() { # file, frequency or sweep, length, octave frequency or sweep, fade-out
    partial "$tmp/s1.wav" "$2" "$3" 0.70 h 0.03 "$5"
    partial "$tmp/s2.wav" "$4" "$3" 0.15 h 0.03 "$5"
    sx -m "$tmp/s1.wav" "$tmp/s2.wav" "$1"
}

# goed.wav: C6, E6, G6, 0.11 s apart; the last one rings longest.
bell "$tmp/c.wav" 1046.50 0.36
bell "$tmp/e.wav" 1318.51 0.36
bell "$tmp/g.wav" 1567.98 0.48
sx "$tmp/e.wav" "$tmp/e2.wav" pad 0.11
sx "$tmp/g.wav" "$tmp/g2.wav" pad 0.22
sx -m "$tmp/c.wav" "$tmp/e2.wav" "$tmp/g2.wav" -b 16 "$tmp/goed.wav" gain -n -3
sx "$tmp/goed.wav" "$out/goed.wav"

# fout.wav: G4 for a moment, then E4 gliding down a little: "uh-oh".
soft "$tmp/uh.wav" 392.00 0.22 784.00 0.12
soft "$tmp/oh.wav" 329.63-311.13 0.40 659.26-622.25 0.28
sx "$tmp/oh.wav" "$tmp/oh2.wav" pad 0.26
sx -m "$tmp/uh.wav" "$tmp/oh2.wav" -b 16 "$tmp/fout.wav" gain -n -3
sx "$tmp/fout.wav" "$out/fout.wav"

echo "$out/goed.wav"
echo "$out/fout.wav"
