#!/usr/bin/env bash
# Fuzzes the settings reader and the window-position parser with libFuzzer
# for a bounded time (not part of ./scripts/test).
#
#   tests/fuzz/settings/run.sh [seconds per harness, default 60]
#
# Needs clang with its runtime libraries (Debian: clang, libclang-rt-dev).
# Builds into build-fuzz-settings/; inputs that the fuzzer finds go to a
# work corpus there, crashes to build-fuzz-settings/crash-*. The seeds in
# corpus/ are only read.
set -euo pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$HERE/../../.." && pwd)
SECONDS_EACH=${1:-60}
OUT=${VORN_FUZZ_BUILD:-$ROOT/build-fuzz-settings}
CXX=${VORN_FUZZ_CXX:-clang++}

if ! command -v "$CXX" >/dev/null 2>&1; then
    echo "clang++ not found: install clang (Debian: apt-get install clang libclang-rt-dev)" >&2
    exit 1
fi

FLAGS=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
       -Wall -Wextra -Wpedantic -I"$ROOT")
mkdir -p "$OUT"

echo "Building the harnesses in $OUT"
"$CXX" "${FLAGS[@]}" -o "$OUT/ini_text_fuzz" \
    "$HERE/ini_text_fuzz.cpp" "$ROOT/settings/ini_text.cpp"
"$CXX" "${FLAGS[@]}" -o "$OUT/position_fuzz" \
    "$HERE/position_fuzz.cpp" "$ROOT/settings/window_position.cpp" \
    "$ROOT/settings/ini_text.cpp" "$ROOT/settings/settings_file.cpp"

status=0
for name in ini_text position; do
    work="$OUT/corpus/$name"
    mkdir -p "$work"
    echo "Fuzzing $name for ${SECONDS_EACH}s"
    # The first corpus folder receives new inputs; the seeds stay untouched.
    "$OUT/${name}_fuzz" "$work" "$HERE/corpus/$name" \
        -dict="$HERE/${name%_text}.dict" \
        -max_total_time="$SECONDS_EACH" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$OUT/${name}-" -print_final_stats=1 || status=$?
done
exit "$status"
