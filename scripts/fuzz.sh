#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang (AddressSanitizer and UBSan on) and runs
# each for a bounded time, all at once. Usage: scripts/fuzz.sh [seconds-per-target]
# (default 60). The corpus each run grows is kept in the build directory, so
# repeated or longer runs go on from where the last one stopped. A crash, a
# failed check or a hang fails the script and leaves the input that caused it
# in <build>/fuzz-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=${FUZZ_BUILD_DIR:-build-fuzz}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DZODAVAVI_BUILD_FUZZERS=ON -DZODAVAVI_BUILD_GUI=OFF -DZODAVAVI_BUILD_TESTS=OFF \
    -DZODAVAVI_BUILD_BENCHMARKS=OFF -DZODAVAVI_WERROR=ON >/dev/null
cmake --build "$build"

artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts" "$build/fuzz-corpus/lookup" "$build/fuzz-corpus/form" "$build/fuzz-corpus/decode" \
    "$build/fuzz-seeds/lookup"
# The shipped lookup file is a seed too, when the build made it.
if [ -f "$build/zodavavi.ini" ]; then
    cp "$build/zodavavi.ini" "$build/fuzz-seeds/lookup/shipped.ini"
fi

run() { # target max-len seed-dirs...
    local target=$1 max_len=$2
    shift 2
    "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -max_len="$max_len" \
        -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
        "$build/fuzz-corpus/${target%_fuzzer}" "$@" >"$build/$target.log" 2>&1
}

run lookup_fuzzer 65536 fuzz/corpus/lookup "$build/fuzz-seeds/lookup" &
lookup_pid=$!
run form_fuzzer 4096 fuzz/corpus/form &
form_pid=$!
# The compiled table against the reference reader, on any file and any VIN.
run decode_fuzzer 65536 fuzz/corpus/decode &
decode_pid=$!

status=0
for target in lookup_fuzzer form_fuzzer decode_fuzzer; do
    pid_var=${target%_fuzzer}_pid
    if wait "${!pid_var}"; then
        echo "$target: $(grep -E '^stat::number_of_executed_units' "$build/$target.log" | awk '{print $2}') inputs in ${seconds} s, no failure"
    else
        status=1
        echo "$target FAILED; the end of its log ($build/$target.log):"
        tail -n 60 "$build/$target.log"
    fi
done
exit $status
