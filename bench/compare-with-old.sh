#!/bin/bash
# SPDX-License-Identifier: MIT
# This build's batch decoding and window decoding side by side with another
# commit's, in one run: zodavavi-decode's VINs per second and peak memory, its
# TSV and JSON output compared byte for byte on the same random VINs, and both
# lookup_bench tables (the window's decoding against inih's parse).
#
#   bench/compare-with-old.sh [COMMIT] [COUNT] [LOOKUP]...
#
# COMMIT (default 470d439, before the compiled lookup) is built in a worktree
# of its own under a temporary folder, which is removed at the end. COUNT and
# LOOKUP are decode_bench's (default 1,000,000 VINs; the shipped file, a
# generated conditional file and a mixed one). Uses the build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

commit=${1:-470d439}
count=${2:-1000000}
shift $(( $# > 2 ? 2 : $# ))
lookups=("$@")
[ ${#lookups[@]} -gt 0 ] || lookups=(build/zodavavi.ini generated:273000 mixed:100000)

cmake --build build --target zodavavi-decode decode_bench lookup_bench >/dev/null

old=$(mktemp -d /tmp/zodavavi-old-XXXXXX)
cleanup() {
    git worktree remove --force "$old/src" >/dev/null 2>&1 || true
    rm -rf "$old"
}
trap cleanup EXIT
git worktree add --detach "$old/src" "$commit" >/dev/null
cmake -S "$old/src" -B "$old/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZODAVAVI_BUILD_GUI=OFF \
    -DZODAVAVI_BUILD_TESTS=OFF >/dev/null
cmake --build "$old/build" --target zodavavi-decode lookup_bench >/dev/null

echo "== zodavavi-decode: this build and $commit"
build/bench/decode_bench --old="$old/build/zodavavi-decode" "$count" "${lookups[@]}"
echo
echo "== lookup_bench of $commit"
"$old/build/bench/lookup_bench" --benchmark_min_time=0.3 2>/dev/null
echo
echo "== lookup_bench of this build"
build/bench/lookup_bench --benchmark_min_time=0.3 2>/dev/null
