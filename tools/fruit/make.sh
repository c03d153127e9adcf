#!/bin/sh
# Rebuilds the fruit pictures (assets/Beeld/Fruit/), the fruit collages
# (assets/Beeld/fruit*.gif) and the question files (assets/Data/tumbelo*.txt).
# Same inputs give the same bytes.
set -eu
cd "$(dirname "$0")"

need=""
[ -x /usr/bin/rsvg-convert ] || need="$need librsvg2-bin"
[ -x /usr/bin/convert ] || need="$need imagemagick"
[ -x /usr/bin/pngquant ] || need="$need pngquant"
command -v node >/dev/null 2>&1 || need="$need nodejs npm"
if [ -n "$need" ]; then
    apt-get update
    # shellcheck disable=SC2086 # one word per package
    apt-get install -y --no-install-recommends $need
fi

# The artwork comes from the pinned packages in package-lock.json.
if ! [ -f node_modules/.package-lock.json ] \
    || ! cmp -s package-lock.json node_modules/.tumbelo-lock; then
    npm ci --ignore-scripts --no-audit --no-fund
    cp package-lock.json node_modules/.tumbelo-lock
fi

node build.js
