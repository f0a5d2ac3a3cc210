#!/usr/bin/env bash
# Builds the bitmap reader's fuzzer with clang's libFuzzer, address and
# undefined-behaviour sanitizers, and makes a small seed corpus. Not part of
# the normal build or of scripts/test.
#
#   tests/fuzz/dib/build.sh [output folder]      (default: build-fuzz-dib)
#   build-fuzz-dib/dib_read_fuzzer build-fuzz-dib/corpus -max_total_time=60
set -euo pipefail

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=$(cd "$HERE/../../.." && pwd)
OUT=${1:-$ROOT/build-fuzz-dib}
CXX=${CXX:-clang++}

mkdir -p "$OUT/corpus"

# The bitmap class needs only the page interface; the decoder is Qt's side.
"$CXX" -std=c++20 -g -O1 -fPIC \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$ROOT" $(pkg-config --cflags Qt6Gui) \
    "$HERE/dib_read_fuzzer.cpp" \
    "$ROOT/print/dib.cpp" \
    "$ROOT/platform/page/dib_image.cpp" \
    $(pkg-config --libs Qt6Gui) \
    -o "$OUT/dib_read_fuzzer"

# Seeds: a 2 x 2 bitmap at 24 bits, and a 4 x 1 one at 8 bits with a
# two-colour table, as files.
le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $((($1 >> 16) & 255)))\\x$(printf %02x $((($1 >> 24) & 255)))"; }
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))"; }
seed() { # name width height bits colours pixel-bytes
    local entries=$5 offset=$((54 + 4 * $5))
    {
        printf 'BM'; le32 0; le16 0; le16 0; le32 "$offset"
        le32 40; le32 "$2"; le32 "$3"; le16 1; le16 "$4"; le32 0; le32 0
        le32 3780; le32 3780; le32 "$entries"; le32 0
        for ((i = 0; i < entries; i++)); do le32 $((i * 0x00404040)); done
        head -c "$6" /dev/zero | tr '\0' '\234'
    } > "$OUT/corpus/$1"
}
seed rgb24.bmp 2 2 24 0 16
seed indexed8.bmp 4 1 8 2 4
seed mono1.bmp 8 2 1 2 8

echo "Built $OUT/dib_read_fuzzer; run it with:"
echo "  $OUT/dib_read_fuzzer $OUT/corpus -max_total_time=60"
