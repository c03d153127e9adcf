#!/usr/bin/env bash
# Rebuilds every asset from its generator. Reruns give the same bytes; the results are committed,
# so building the program never needs this. ./dev.sh assets installs the generators' tools and
# runs this; each generator names a missing tool and stops.
set -euo pipefail
cd "$(dirname "$0")"
for generator in design fruit landschap muziek geluid tekst; do
    echo "== $generator"
    "./$generator/make.sh"
done
