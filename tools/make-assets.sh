#!/usr/bin/env bash
# Rebuilds every asset from its generator. Reruns give the same bytes; the results are committed,
# so building the program never needs this. Each generator installs its own inputs when missing.
set -euo pipefail
cd "$(dirname "$0")"
for generator in design fruit landschap muziek geluid tekst; do
    echo "== $generator"
    "./$generator/make.sh"
done
