#!/usr/bin/env bash
# Hunts with each fuzzer of the readers of outside files for a given time, prints how many inputs
# each one ran, and merges what it learned into the committed corpus, tests/fuzz/corpus/<target>,
# where the fuzz tests start from. Commit that folder after a hunt; the tests only read it.
# Configures (or reuses) a clang tree with the sanitizers and the fuzz targets of tests/fuzz.
#
#   bench/fuzz.sh [seconds per target, default 60] [build folder, default build-fuzz] [targets...]
#
# Each hunt starts from the committed corpus, the seeds (tests/fuzz/<target>) and what earlier
# hunts in this build folder found (<build>/fuzz/<target>.corpus). The merge keeps the fewest
# inputs that reach all they reach together, leaving out what the seeds already reach. A crash is
# saved as <build>/fuzz/<target>-crash-<hash> and rerun with <build>/fuzz/<target> <that file>.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${2:-build-fuzz}
shift $(( $# < 2 ? $# : 2 ))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_vragen fuzz_wav fuzz_help)

cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTUMBELO_SANITIZE=ON -DTUMBELO_FUZZ=ON >/dev/null
cmake --build "$build" -j2 --target "${targets[@]}" >/dev/null

# The sanitizers' settings of the tests.
supp=tests/sanitizers
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$supp/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp

printf '%-12s %12s %10s %8s %8s  %s\n' target executions per-second before after result
failed=0
for target in "${targets[@]}"; do
    fuzzer=$build/fuzz/$target
    read -r -a limits <"$build/fuzz/$target.options"
    committed=tests/fuzz/corpus/$target
    seeds=tests/fuzz/$target
    found=$build/fuzz/$target.corpus
    log=$build/fuzz/$target.log
    mkdir -p "$found" "$committed"
    before=$(find "$committed" -type f | wc -l)

    if "$fuzzer" "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$build/fuzz/$target-" "$found" "$committed" "$seeds" >"$log" 2>&1; then
        result=ok
    else
        result="FAILED (see $log)"
        failed=1
    fi
    runs=$(sed -n 's/.*stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -1)

    # Merged over the seeds, which are then left out again: they are read beside the corpus.
    merged=$build/fuzz/$target.merged
    rm -rf "$merged"
    mkdir -p "$merged"
    cp "$seeds"/* "$merged"/
    if "$fuzzer" "${limits[@]}" -merge=1 "$merged" "$committed" "$found" >"$log.merge" 2>&1; then
        for seed in "$seeds"/*; do
            rm -f "$merged/$(basename "$seed")"
        done
        rm -rf "$committed"
        mv "$merged" "$committed"
    else
        result="$result; merge FAILED (see $log.merge)"
        failed=1
    fi
    after=$(find "$committed" -type f | wc -l)
    printf '%-12s %12s %10s %8s %8s  %s\n' "$target" "${runs:-?}" \
        "$(( ${runs:-0} / seconds ))" "$before" "$after" "$result"
done
exit $failed
