#!/bin/sh
# Rebuilds the fruit pictures (assets/Beeld/Fruit/), the fruit collages
# (assets/Beeld/fruit*.gif) and the question files (assets/Data/tumbelo*.txt).
# Same inputs give the same bytes.
set -eu
cd "$(dirname "$0")"

. ../need.sh
need /usr/bin/rsvg-convert librsvg2-bin
need /usr/bin/convert imagemagick
need /usr/bin/pngquant pngquant
need node nodejs
need npm npm

# The artwork comes from the pinned packages in package-lock.json.
if ! [ -f node_modules/.package-lock.json ] \
    || ! cmp -s package-lock.json node_modules/.tumbelo-lock; then
    npm ci --ignore-scripts --no-audit --no-fund
    cp package-lock.json node_modules/.tumbelo-lock
fi

node build.js
