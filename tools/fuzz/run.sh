#!/usr/bin/env bash
# Builds the map-loading fuzz target with clang and runs it.
#   bash tools/fuzz/run.sh [SECONDS]     (default 600)
# The corpus grows in tools/fuzz/corpus-work (not kept in git); it starts from
# the example sheets and the test fixtures. Crashes land in tools/fuzz/crashes/.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
SECONDS_TO_RUN="${1:-600}"
OUT="${SKIRMARK_FUZZ_DIR:-$ROOT/build-fuzz}"
mkdir -p "$OUT" "$HERE/corpus-work" "$HERE/crashes"
clang++ -std=c++20 -O1 -g -D_GLIBCXX_ASSERTIONS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$ROOT/engine" "$HERE/fuzz_mapload.cpp" "$ROOT"/engine/*.cpp -o "$OUT/fuzz_mapload"
# Seeds: every example and fixture as a one-area input (first byte 0).
for f in "$ROOT"/examples/maps/*.map "$ROOT"/tests/data/mapfiles/*.map; do
  [ -f "$f" ] || continue
  seed="$HERE/corpus-work/seed-$(basename "$f")"
  [ -f "$seed" ] || { printf '\0' > "$seed"; cat "$f" >> "$seed"; }
done
"$OUT/fuzz_mapload" -max_total_time="$SECONDS_TO_RUN" -rss_limit_mb=4096 -max_len=8192 \
  -dict="$HERE/map.dict" -artifact_prefix="$HERE/crashes/" "$HERE/corpus-work"
