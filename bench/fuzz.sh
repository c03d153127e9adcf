#!/usr/bin/env bash
# Fuzzes each reader of outside files for a given time and prints how many inputs each one ran.
# Configures (or reuses) a clang tree with the sanitizers and the fuzz targets of tests/fuzz.
#
#   bench/fuzz.sh [seconds per target, default 60] [build folder, default build-fuzz]
#
# New inputs gather in <build>/fuzz/<target>.corpus; a crash is saved as
# <build>/fuzz/<target>-crash-<hash> and rerun with <build>/fuzz/<target> <that file>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${2:-build-fuzz}
targets=(fuzz_vragen fuzz_wav fuzz_help)

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTUMBELO_SANITIZE=ON -DTUMBELO_FUZZ=ON -DTUMBELO_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build "$build" -j2 --target "${targets[@]}" >/dev/null

printf '%-12s %12s %10s %8s  %s\n' target executions per-second corpus result
failed=0
for target in "${targets[@]}"; do
    log="$build/fuzz/$target.log"
    # The same command line as the test of that name.
    if ctest --test-dir "$build" -R "^$target\$" -V >"$log" 2>&1; then
        result=ok
    else
        result="FAILED (see $log)"
        failed=1
    fi
    runs=$(sed -n 's/.*stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -1)
    corpus=$(ls "$build/fuzz/$target.corpus" | wc -l)
    printf '%-12s %12s %10s %8s  %s\n' "$target" "${runs:-?}" \
        "$(( ${runs:-0} / seconds ))" "$corpus" "$result"
done
exit $failed
