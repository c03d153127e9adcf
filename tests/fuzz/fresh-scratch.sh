#!/bin/sh
# Empties a fuzzer's scratch folder, where it writes the inputs it finds, and runs it: every run
# starts from the same inputs.
#   fresh-scratch.sh <scratch folder> <fuzzer> <options and corpus folders...>
set -eu
scratch=$1
shift
rm -rf "$scratch"
mkdir -p "$scratch"
exec "$@"
