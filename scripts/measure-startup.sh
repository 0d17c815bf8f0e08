#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Measures the program's start-up time (from starting it to its window being
# mapped) and its peak resident memory under Xvfb, over repeated runs, beside a
# minimal Qt Widgets program with one empty window from the same build.
#
#   scripts/measure-startup.sh [runs]        (default 20 runs of each)
#
# Builds the programs and the probe in ${BUILD_DIR:-build}. The runs alternate,
# after one unmeasured warm-up run of each; the medians are compared. Targets:
# start-up at most 1.5 times the minimal program's, peak memory at most 1.2
# times. A third program, the minimal window with one Japanese label, is shown
# for reference: it is the least any window with text costs.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-20}
build=${BUILD_DIR:-build}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZODAVAVI_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target zodavavi minimal_window label_window window_probe >/dev/null

program=${PROGRAM:-$build/zodavavi}
baseline=${BASELINE:-$build/minimal_window}
reference=$build/label_window
probe=$build/bench/window_probe

# A display of its own.
source scripts/xvfb.sh
start_xvfb 1280x1024
trap 'kill "$xvfb_pid" 2>/dev/null; rm -f "$display_fd"' EXIT
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS

measure() { # program -> "startup_ms peak_rss_kb"
    "$probe" --stay-ms 1000 "$1" | sed -E 's/startup_ms=([0-9.]+) peak_rss_kb=([0-9]+)/\1 \2/'
}

measure "$program" >/dev/null
measure "$baseline" >/dev/null
measure "$reference" >/dev/null
program_results=$(mktemp)
baseline_results=$(mktemp)
reference_results=$(mktemp)
trap 'kill "$xvfb_pid" 2>/dev/null; rm -rf "$display_fd" "$program_results" "$baseline_results" "$reference_results" "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq "$runs"); do
    measure "$program" >>"$program_results"
    measure "$baseline" >>"$baseline_results"
    measure "$reference" >>"$reference_results"
done

median() { # file column
    sort -n -k "$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
p_time=$(median "$program_results" 1)
b_time=$(median "$baseline_results" 1)
p_mem=$(median "$program_results" 2)
b_mem=$(median "$baseline_results" 2)
r_time=$(median "$reference_results" 1)
r_mem=$(median "$reference_results" 2)

echo "machine: $(nproc) CPUs, $(grep -m 1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo "runs: $runs of each, medians"
printf '%-28s %12s %14s\n' program "start-up ms" "peak RSS KiB"
printf '%-28s %12.1f %14d\n' "$(basename "$program")" "$p_time" "$p_mem"
printf '%-28s %12.1f %14d\n' "$(basename "$baseline")" "$b_time" "$b_mem"
printf '%-28s %12.1f %14d\n' "$(basename "$reference") (reference)" "$r_time" "$r_mem"
awk -v pt="$p_time" -v bt="$b_time" -v pm="$p_mem" -v bm="$b_mem" -v rt="$r_time" -v rm="$r_mem" 'BEGIN {
    st = pt / bt; mr = pm / bm
    printf "start-up ratio %.2f (target <= 1.50: %s)\n", st, st <= 1.5 ? "met" : "NOT met"
    printf "memory ratio   %.2f (target <= 1.20: %s)\n", mr, mr <= 1.2 ? "met" : "NOT met"
    printf "one label alone: start-up %.2f, memory %.2f of the minimal window\n", rt / bt, rm / bm
}'
